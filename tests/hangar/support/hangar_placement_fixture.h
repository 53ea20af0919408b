// Where a hangar scene's placement tests start: the project installed, the game data past its
// start-up and every object made so far kept across the scene load, as the client has them when a
// hangar opens. Test thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/di/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/installers/hangar_installer.h"
#include "src/installers/project_installer.h"
#include "tests/hangar/support/hangar_scene_files.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/scene_source_scope.h"

namespace kr_test {

class HangarPlacementTest : public EngineTest {
protected:
    HangarPlacementTest() {
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        project.Install(projectInstaller);
        project.Complete();
        auto* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
        MarkServerDataReceived(*data, runtime);
        ProfileInfo::SetImportantUpdate(false);
        for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
    }

    void Open(const std::string& name) { scene = OpenHangarScene(name, project, hangarInstaller, runtime); }

    // The title's scenes for this test only: the next test of the process finds none it did not add.
    SceneSourceScope scenes{std::make_shared<TitleSceneFolders>()};
    KR::DI::ProjectInstaller projectInstaller;
    di::Context project;
    KR::DI::HangarInstaller hangarInstaller;
    std::unique_ptr<di::Context> scene;
};

}  // namespace kr_test
