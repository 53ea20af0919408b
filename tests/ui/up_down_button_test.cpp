/*
 * Checks that an up/down button shows one object while pressed and another while released.
 */
#include "platform/ui/up_down_button.h"

#include <gtest/gtest.h>

#include "tests/ui/ui_scene.h"

namespace ui {
namespace {

using UpDownButtonTest = UiScene;

TEST_F(UpDownButtonTest, ShowsThePressedLookWhileHeld) {
    UIItem* item = Button("btn", 100, 100, 50, 50);
    auto* button = item->gameObject()->AddComponent<UpDownButton>();
    engine::GameObject* up = engine::GameObject::Create("up");
    engine::GameObject* down = engine::GameObject::Create("down");
    button->upStateGO = up;
    button->downStateGO = down;
    // Both objects were assigned after the component was added, so it is disabled and enabled
    // again to apply its resting look to them.
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_TRUE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());
    Touch(0, {100, 100});
    EXPECT_FALSE(up->activeSelf());
    EXPECT_TRUE(down->activeSelf());
    Lift(0);
    EXPECT_TRUE(up->activeSelf());
}

}  // namespace
}  // namespace ui
