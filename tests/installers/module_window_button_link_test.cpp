// The module purchase step finds the module window's buy button through the installed link, and
// nothing once the window is gone.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/upward_link.h"
#include "src/hangar/hangar_module_window.h"
#include "src/installers/links_installer.h"
#include "src/tutorials/hangar/module_window_link.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ModuleWindowButtonLinkTest : public kr_test::EngineTest {};

TEST_F(ModuleWindowButtonLinkTest, TheStepSeesTheOpenWindowsBuyButton) {
    LinksInstaller::Install();
    EXPECT_EQ(UpwardLink<ModuleWindowLink>::Get().BuyButton(), nullptr) << "no window";
    engine::GameObject* object = engine::GameObject::Create("ModuleWindow");
    // The object stays inactive while the window gets its button, so that it becomes active only
    // when btnBuy is set.
    object->SetActive(false);
    auto* window = object->AddComponent<HangarModuleWindow>();
    engine::GameObject* buy = engine::GameObject::Create("btnBuy");
    buy->transform()->SetParent(object->transform());
    window->btnBuy = buy;
    object->SetActive(true);
    // The window stores a GameObject, while the link answers with that object's transform.
    EXPECT_EQ(UpwardLink<ModuleWindowLink>::Get().BuyButton(), buy->transform());
    // The button is a child of the window and goes with it. A frame is run before asking again, so
    // that the destruction has been carried out and the link must answer null.
    engine::Object::Destroy(object);
    Frames(1);
    EXPECT_EQ(UpwardLink<ModuleWindowLink>::Get().BuyButton(), nullptr) << "the window went";
}

}  // namespace
