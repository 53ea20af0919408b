/*
 * Loads a scene from text into the running engine, has its navigation surface build a mesh, and
 * returns the encoded bytes. The text reaches the scene manager through an in-memory scene source
 * that answers to a single fixed name. Failures come back as an empty result with a reason in the
 * error string.
 */
#include "tools/navbake/scene_bake.h"

#include <memory>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_source.h"
#include "platform/nav/nav_mesh_data.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/net/writer.h"

namespace navbake {

namespace {

constexpr const char* kSceneName = "navbake";

// Answers only to the baker's own scene name, so a request for another scene falls through as not
// found.
class OneSceneFile : public engine::SceneSource {
public:
    explicit OneSceneFile(std::string text) : m_text(std::move(text)) {}
    std::optional<SceneFile> Read(std::string_view name) override {
        if (name != kSceneName) return std::nullopt;
        return SceneFile{m_text, kSceneName};
    }

private:
    std::string m_text;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> BakeScene(const std::string& sceneText, std::string& error) {
    engine::Runtime* runtime = engine::Runtime::Instance();
    if (runtime == nullptr) {
        error = "no engine is running";
        return std::nullopt;
    }
    // The game's components are not part of the baker: their lines would only be noise.
    const engine::LogLevel level = engine::Debug::MinimumLevel();
    engine::Debug::SetMinimumLevel(engine::LogLevel::Exception);
    // The source has to be registered before the load, which looks the scene up by name.
    engine::SceneManager::AddSceneSource(std::make_shared<OneSceneFile>(sceneText));
    engine::SceneManager::LoadScene(kSceneName);
    runtime->RunFrames(1, 0.02f);
    // Restored before the checks below, so their early returns also leave the log level as it was
    // found.
    engine::Debug::SetMinimumLevel(level);
    nav::NavMeshSurface* surface = nav::NavMeshSurface::Instance();
    if (surface == nullptr) {
        error = "the scene has no navigation surface";
        return std::nullopt;
    }
    // Drops the mesh the scene may already refer to, so that the build starts without a stored
    // one.
    surface->navMeshData = nullptr;
    if (!surface->BuildNavMesh()) {
        error = "its mesh did not bake";
        return std::nullopt;
    }
    net::Writer bytes;
    nav::EncodeNavMeshData(*surface->data(), bytes);
    return std::vector<std::uint8_t>(bytes.Bytes().begin(), bytes.Bytes().end());
}

}  // namespace navbake
