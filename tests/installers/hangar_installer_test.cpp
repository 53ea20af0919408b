/*
 * Checks what the hangar installer binds for a hangar scene: the chat made from a template under
 * its anchor, the components already present in the scene, and the objects shared by those who ask
 * for them. The fixture builds a small scene by hand, gives the project context a way to make
 * objects from stored templates, and then installs and completes the scene context. The tests only
 * resolve from that finished context.
 */
#include "src/installers/hangar_installer.h"

#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "src/battle/map_selection_scrollbar.h"
#include "src/battle/map_selector_item_pool.h"
#include "src/friends/chat_button.h"
#include "src/friends/chat_controller.h"
#include "src/friends/chat_manager.h"
#include "src/friends/my_new_platoons_handler.h"
#include "src/hangar/pages/map_selection.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Gives null when the path holds no template, so a missing resource shows up at the caller and not
// as a crash here.
engine::GameObject* FromResources(std::string_view path, engine::Transform* parent) {
    const auto stored = engine::Resources::Load<engine::ObjectTemplate>(path);
    return stored ? engine::Instantiate(*stored, parent) : nullptr;
}

// A hangar scene: the chat anchor under ControllerHangarUG, the chat button, the map screen.
class HangarInstallerTest : public kr_test::EngineTest {
protected:
    HangarInstallerTest() {
        // The resource root and the instantiator come before the scene's installation, because the
        // chat is made from its template while the context is being completed.
        engine::Resources::SetRoot(KR_SOURCE_DIR "/tests/fixtures/resources");
        project.SetTemplateInstantiator(&FromResources);
        engine::GameObject* root = engine::GameObject::Create("ControllerHangarUG");
        engine::Transform* at = root->transform();
        // Each object becomes the parent of the next, so the loop ends at Chat, four levels below
        // the root. The names must match those in ChatParentPath.
        for (const char* name : {"Hangar2D", "TopPanel", "Anchor (UpperLeft)", "Chat"}) {
            engine::GameObject* child = engine::GameObject::Create(name);
            child->transform()->SetParent(at);
            at = child->transform();
        }
        chatAnchor = at;
        engine::GameObject* screens = engine::GameObject::Create("Screens");
        screens->transform()->SetParent(root->transform());
        // The screens are switched off before they get their components, so the installer has to
        // find them on an inactive object.
        screens->SetActive(false);
        screens->AddComponent<ChatButton>();
        screens->AddComponent<MapSelection>();
        screens->AddComponent<MapSelectionScrollbar>();
        scene = di::Context::CreateScene(project, nullptr);
        // The context is told its roots before the installation, as that is where the scene's
        // components are to be found.
        scene->SetSceneRoots({root});
        scene->Install(installer);
        scene->Complete();
    }

    di::Context project;
    KR::DI::HangarInstaller installer;
    std::unique_ptr<di::Context> scene;
    engine::Transform* chatAnchor = nullptr;
};

TEST_F(HangarInstallerTest, ChatPathsFollowTheTitle) {
    EXPECT_EQ(KR::DI::HangarInstaller::ChatWrapperTemplate(), "Ugrastan/GUIPrefabs/Hangar/ChatWrapperUG");
    EXPECT_EQ(KR::DI::HangarInstaller::ChatParentPath(), "/ControllerHangarUG/Hangar2D/TopPanel/Anchor (UpperLeft)/Chat");
}

TEST_F(HangarInstallerTest, BindsTheSceneComponentsAndMakesChatAtOnce) {
    auto chat = scene->Resolve<ChatController>();
    EXPECT_EQ(chat->transform()->parent(), chatAnchor);
    EXPECT_NE(scene->Resolve<ChatManager>(), nullptr);
    EXPECT_NE(scene->Resolve<ChatButton>(), nullptr) << "found on an inactive object";
    EXPECT_NE(scene->Resolve<MapSelection>(), nullptr);
    EXPECT_NE(scene->Resolve<MapSelectionScrollbar>(), nullptr);
    // Two requests must give the same object; a new one for each would split the state between its
    // users.
    EXPECT_EQ(scene->Resolve<MyNewPlatoonsHandler>(), scene->Resolve<MyNewPlatoonsHandler>());
    EXPECT_EQ(scene->Resolve<MapSelectorItemPool>(), scene->Resolve<MapSelectorItemPool>());
}

}  // namespace
