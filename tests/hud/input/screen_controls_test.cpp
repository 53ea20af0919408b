/*
 * Checks on-screen controls at two levels: a single control's state, colour and change reports,
 * and a controller that turns held controls into button elements. MakeControl wires a control
 * while its object is inactive, and the tests switch it on when they are ready, since activation
 * is when a control checks its parts and applies its state. Reported states collect in one list,
 * so their order and number can be compared.
 */
#include <gtest/gtest.h>

#include "platform/ui/base_sprite.h"
#include "src/hud/input/base_screen_control.h"
#include "src/hud/input/screen_controller.h"
#include "tests/hud/touch_hud.h"

namespace {

using Kroval::ScreenControls::BaseScreenControl;
using Kroval::ScreenControls::ScreenController;

constexpr engine::Color kControlNormal{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kDisabled{0.5f, 0.5f, 0.5f, 1.0f};

class ScreenControlsTest : public kr_test::TouchHud {
protected:
    // A control on an inactive object, its listener's calls counted.
    BaseScreenControl* MakeControl(engine::Vector2 at) {
        ui::UIItem* item = ButtonAt("Control", at);
        item->gameObject()->SetActive(false);
        auto* control = item->gameObject()->AddComponent<BaseScreenControl>();
        control->uiItem = item;
        control->controlSprite = item->gameObject()->AddComponent<ui::Sprite>();
        control->colorNormalState = kControlNormal;
        control->colorDisabledState = kDisabled;
        control->m_isDebugEnabled = false;
        control->StateChangedAction.Add([this](BaseScreenControl*, bool state) { states.push_back(state); });
        return control;
    }

    std::vector<bool> states;
};

TEST_F(ScreenControlsTest, TheColourFollowsEnabledAndActiveAndListenersHearOnlyChanges) {
    BaseScreenControl* control = MakeControl({700.0f, 200.0f});
    control->Deactivate();
    EXPECT_TRUE(states.empty()) << "inactive object: stored silently";
    control->gameObject()->SetActive(true);
    EXPECT_EQ(control->controlSprite->color(), kDisabled);
    control->Activate();
    EXPECT_EQ(control->controlSprite->color(), kControlNormal);
    control->Activate();
    // The stored false was reported when the object was switched on, the first Activate added
    // true, and the second changed nothing.
    EXPECT_EQ(states, (std::vector<bool>{false, true})) << "enabling, then activating once";
    control->gameObject()->SetActive(false);
    EXPECT_EQ(control->controlSprite->color(), kDisabled);
    EXPECT_EQ(states.back(), false);
}

TEST_F(ScreenControlsTest, AControlWithoutItsPartsLogsAndTriesAgainAtTheNextActivation) {
    BaseScreenControl* control = MakeControl({700.0f, 200.0f});
    engine::Ref<ui::BaseSprite> sprite = control->controlSprite;
    control->controlSprite = nullptr;
    const int before = log.Count(engine::LogLevel::Error);
    control->gameObject()->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Control: controlSprite is null!"));
    control->gameObject()->SetActive(false);
    control->controlSprite = sprite;
    control->gameObject()->SetActive(true);
    // The restored sprite is picked up because the object was switched off and on again. That
    // second activation adds no error, so the count has risen by one in total.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), before + 1);
}

TEST_F(ScreenControlsTest, AScreenControlWritesItsElementByIdWhileHeldAndReleasesItWhenStopped) {
    BaseScreenControl* control = MakeControl({700.0f, 200.0f});
    control->gameObject()->SetActive(true);
    engine::GameObject* object = engine::GameObject::Create("ScreenController");
    object->SetActive(false);
    auto* controller = object->AddComponent<ScreenController>();
    // Filled before the object is switched on. 12 is the element's id, and the checks below read
    // the same element by id and by the name "Center Turret".
    controller->buttons = {{12, control}};
    object->SetActive(true);

    Touch(0, {700.0f, 200.0f});
    Frame();
    EXPECT_TRUE(ButtonById(12));
    EXPECT_TRUE(Button("Center Turret"));
    Lift(0);
    Frame();
    EXPECT_FALSE(ButtonById(12)) << "released at the next update after the finger lifts";

    Touch(0, {700.0f, 200.0f});
    Frame();
    ASSERT_TRUE(ButtonById(12));
    // The finger is still on the control, so only the controller's own stopping can release the
    // element.
    object->SetActive(false);
    Frame();
    EXPECT_FALSE(ButtonById(12)) << "a controller that stops writing leaves nothing held";
}

}  // namespace
