// The turret indicator with an own tank whose turret the test turns: the fades at 20 frames a
// second, the wait in line, and the "Center Turret" button in the touch controller.
#include "src/hud/indicators/module_turret_rotation_indicator.h"

#include <gtest/gtest.h>

#include "platform/engine/prefs.h"
#include "platform/engine/quaternion.h"
#include "platform/input/input_manager.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/ui_item.h"
#include "src/battle/battle_controller.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/state_event_sender.h"
#include "tests/hud/hud_tree.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::At;
using AlphaState = Module_TurretRotationIndicator::AlphaState;

// Hands out whatever turret transform the test assigns, and null until then.
class TurretTank : public kr_test::TestVehicle {
public:
    engine::Transform* Turret() const override { return turret; }
    engine::Transform* turret = nullptr;
};

class TurretIndicatorTest : public kr_test::VehicleTest {
protected:
    TurretIndicatorTest() : prefs(dataDir.Path()), player(manager.AddPlayer("Player0")), touch(manager.AddCustomController("Touch", "touchController")) {
        player.AddController(touch);
        touch.AddButton(0, "Center Turret");
        // Marks the battle lesson as done before the indicator is made, so these tests run outside
        // the lesson.
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    }

    void Make(int turretButtonPref = 1) {
        // The preference is written before the interface root wakes, so the indicator starts with
        // the wanted setting.
        engine::Prefs::Instance()->SetInt("TurretButtonActive", turretButtonPref);
        engine::GameObject* root = engine::GameObject::Create("Hud");
        root->SetActive(false);
        module = At(root, "Turret")->AddComponent<Module_TurretRotationIndicator>();
        module->wrapper = At(root, "Turret/Wrapper")->AddComponent<StateEventSender>();
        module->uiitem = module->wrapper->gameObject()->AddComponent<ui::UIItem>();
        fading = At(root, "Turret/Wrapper/Mark")->AddComponent<ui::Sprite>();
        module->gameObjectsToChangeAlpha = {fading->gameObject()};
        root->SetActive(true);

        engine::GameObject* body = engine::GameObject::Create("Tank");
        At(body, "Body");
        tank = body->AddComponent<TurretTank>();
        // The turret is assigned before MakeMine announces the vehicle, so the indicator does not
        // meet an own tank without one.
        tank->turret = At(body, "Turret")->transform();
        Join(false);
        SetUpPlayerVehicle(*tank, battle->myPlayerId);
        MakeMine(tank);
    }
    // The rotation is local, so the angle is the turret's offset from the hull and 0 means in
    // line.
    void Turn(float degrees) { tank->turret->SetLocalRotation(engine::Quaternion::Euler(0.0f, degrees, 0.0f)); }
    bool CenterTurret() {
        // Brings the input up to date before reading. The check straight after hiding reads the
        // controller directly instead, to show that the release does not wait for an update.
        manager.EnsureUpdated();
        return touch.GetButton(0);
    }

    engine::Prefs prefs;
    // Must stay above player and touch: members are initialised in the order of declaration, and
    // both references come from this manager.
    input::InputManager manager;
    input::Player& player;
    input::CustomController& touch;
    Module_TurretRotationIndicator* module = nullptr;
    ui::Sprite* fading = nullptr;
    TurretTank* tank = nullptr;
};

TEST_F(TurretIndicatorTest, FourDegreesIsInLineAndTheRiseReachesExactlyOne) {
    Make();
    Turn(4.0f);
    Frames(3, 0.05f);
    EXPECT_EQ(module->State(), AlphaState::Idle);
    // The limit itself counts as in line, so the smallest step beyond 4 degrees starts the rise.
    Turn(4.01f);
    // Alpha grows by 3 a second, 0.15 a frame here. The seventh frame brings it to 1.05 and the
    // state is still Rise.
    for (int step = 1; step <= 7; ++step) {
        Frames(1, 0.05f);
        EXPECT_EQ(module->State(), AlphaState::Rise);
        EXPECT_NEAR(module->CurAlpha(), 0.15f * static_cast<float>(step), 1e-5f);
    }
    // The eighth frame finds the alpha past 1, sets it to exactly 1 and starts the wait without
    // applying it to the sprite, which keeps 1.05.
    Frames(1, 0.05f);
    EXPECT_EQ(module->State(), AlphaState::Wait);
    EXPECT_FLOAT_EQ(module->CurAlpha(), 1.0f);
    EXPECT_NEAR(fading->color().a, 1.05f, 1e-5f) << "the parts keep the alpha last applied";
}

TEST_F(TurretIndicatorTest, ATurnDuringTheWaitRestartsTheTwoSeconds) {
    Make();
    Turn(30.0f);
    // Seven frames of rise and one that enters the wait.
    Frames(8, 0.05f);
    ASSERT_EQ(module->State(), AlphaState::Wait);
    Turn(0.0f);
    Frames(30, 0.05f);  // 1.5 s in line
    // A single frame out of line is enough to restart the count. The two stretches of 1.5 seconds
    // would together exceed the two seconds, yet the state is still Wait after the second.
    Turn(30.0f);
    Frames(1, 0.05f);
    Turn(0.0f);
    Frames(30, 0.05f);
    EXPECT_EQ(module->State(), AlphaState::Wait) << "the count started again";
    // 0.6 seconds more make 2.1 in line since the restart, just past the limit.
    Frames(12, 0.05f);
    EXPECT_EQ(module->State(), AlphaState::Fall);
}

TEST_F(TurretIndicatorTest, TheButtonWritesCenterTurretOnlyWhileShownAndReleasesWhenHidden) {
    Make();
    touch.SetButtonValue("Center Turret", true);  // as written while the finger was down
    module->SetActive(false);
    EXPECT_FALSE(touch.GetButton(0)) << "released at once when the callback goes";
    // Pressed again by hand while the module is hidden. The value survives a frame, so nothing
    // overwrites it until the module is shown.
    touch.SetButtonValue("Center Turret", true);
    Frames(1);
    EXPECT_TRUE(CenterTurret()) << "hidden: nobody writes";
    module->SetActive(true);
    Frames(1);
    EXPECT_FALSE(CenterTurret()) << "shown: the unpressed button is written";
}

TEST_F(TurretIndicatorTest, WithTheButtonPreferenceOffNothingIsEverWritten) {
    // With the preference at 0, neither hiding nor showing the module attaches a writer, so the
    // value set by hand stays.
    Make(0);
    module->SetActive(false);
    module->SetActive(true);
    touch.SetButtonValue("Center Turret", true);
    Frames(1);
    EXPECT_TRUE(CenterTurret());
}

}  // namespace
