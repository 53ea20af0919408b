// Where the scene manager gets a scene's file by name. The content folder is the built-in source;
// asset bundles add theirs later and are asked first. Sources are owned by the scene manager once
// added; main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SceneSource {
public:
  struct SceneFile {
    std::string text;    // the scene's JSON
    std::string origin;  // where it came from, for log lines (a file path, a bundle name)
  };

  virtual ~SceneSource() = default;
  // The scene's file, or nothing when this source has no scene of that name.
  virtual std::optional<SceneFile> Read(std::string_view sceneName) = 0;
};

// Scenes as "<folder>/<name>.json"; the folder is normally content/scenes.
class ContentFolderSceneSource : public SceneSource {
public:
  explicit ContentFolderSceneSource(std::filesystem::path folder) : m_folder(std::move(folder)) {}
  std::optional<SceneFile> Read(std::string_view sceneName) override;

private:
  std::filesystem::path m_folder;
};

}  // namespace engine
