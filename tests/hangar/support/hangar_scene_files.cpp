/*
 * Looks a scene up in the titles' content folders and opens a hangar scene with a context of its
 * own. OpenHangarScene loads by name, so a source such as TitleSceneFolders has to be registered
 * with the engine by then.
 */
#include "tests/hangar/support/hangar_scene_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

namespace kr_test {

std::optional<engine::SceneSource::SceneFile> TitleSceneFolders::Read(std::string_view sceneName) {
    const std::string name(sceneName);
    // The first folder holding the file wins. For a scene named "a" the first path tried is
    // content/ugrastan/a/a.scene.json.
    for (const char* title : {"ugrastan", "lokmara", "zundrak", "dunmire", "vyndral", "polvane"}) {
        const auto path = std::filesystem::path(KR_SOURCE_DIR) / "content" / title / name / (name + ".scene.json");
        std::ifstream file(path);
        if (!file) continue;
        std::ostringstream text;
        text << file.rdbuf();
        return SceneFile{text.str(), path.string()};
    }
    return std::nullopt;
}

std::unique_ptr<di::Context> OpenHangarScene(const std::string& name, di::Context& project,
                                             KR::DI::HangarInstaller& installer, engine::Runtime& runtime) {
    engine::SceneManager::LoadScene(name);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), name);
    // EXPECT does not leave the function, so the check is repeated to return null.
    if (engine::SceneManager::GetActiveScene().name() != name) return nullptr;
    std::unique_ptr<di::Context> scene = di::Context::CreateScene(project, nullptr);
    scene->Install(installer);
    std::vector<engine::GameObject*> roots;
    // Objects kept from before the load are left out; the scene context gets only the roots this
    // scene brought.
    for (engine::GameObject* root : engine::AllRootObjects()) {
        if (!engine::SceneManager::IsSurvivor(*root)) roots.push_back(root);
    }
    scene->SetSceneRoots(roots);
    scene->Complete();
    runtime.RunFrames(3, 0.1f);
    return scene;
}

}  // namespace kr_test
