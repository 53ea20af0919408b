#include "platform/engine/scene_source.h"

#include "platform/engine/content_file.h"

namespace engine {

std::optional<SceneSource::SceneFile> ContentFolderSceneSource::Read(std::string_view sceneName) {
  // A scene name is one file name: no folders.
  if (sceneName.find('/') != std::string_view::npos) return std::nullopt;
  std::optional<std::string> text = ReadContentFile(m_folder, sceneName, ".json");
  if (!text) return std::nullopt;
  return SceneFile{std::move(*text), (m_folder / (std::string(sceneName) + ".json")).string()};
}

}  // namespace engine
