/*
 * Injects keys and reads a player's actions frame by frame through two keyboard maps. An injected
 * key reaches the actions with the next frame, so the tests inject, run a frame and then read.
 * Both maps are added disabled, and their category must be enabled before their keys count.
 */
#include "platform/input/player.h"

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/input/input_manager.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::KeyCode;
using input::ActionElementMap;
using input::ActionType;
using input::AxisContribution;
using input::ControllerMap;
using input::ControllerType;
using input::ElementType;

// A player with "Fire" on Space and "Turn" on A/D, in a "Tank" and a "Ship" map.
class PlayerTest : public kr_test::EngineTest {
protected:
    // The player reference is bound to an object obtained from manager, so manager has to stay
    // declared before it.
    PlayerTest() : player(manager.AddPlayer("Player0")) {
        fire = manager.AddAction("Fire", ActionType::Button);
        turn = manager.AddAction("Turn", ActionType::Axis);
        player.AddController(manager.keyboard());
        ControllerMap tank{"Tank", "Default", ControllerType::Keyboard, 0, false, {}};
        tank.elements.push_back({fire, ElementType::Button, Key(KeyCode::Space)});
        // Keys are button elements even when they feed an axis action. The contribution gives the
        // sign: D pushes towards 1 and A towards -1.
        tank.elements.push_back({turn, ElementType::Button, Key(KeyCode::D), AxisContribution::Positive});
        tank.elements.push_back({turn, ElementType::Button, Key(KeyCode::A), AxisContribution::Negative});
        player.AddMap(tank);
        ControllerMap ship{"Ship", "Default", ControllerType::Keyboard, 0, false, {}};
        // Fire is bound in both maps but to different keys, which lets a test tell which map is
        // feeding it.
        ship.elements.push_back({fire, ElementType::Button, Key(KeyCode::F)});
        player.AddMap(ship);
    }
    // Maps store the keyboard's button index, not the key code.
    static int Key(KeyCode key) { return input::KeyboardController::ButtonOf(key); }

    input::InputManager manager;
    input::Player& player;
    int fire = 0;
    int turn = 0;
};

// The press shows in the first frame only, while the held state lasts until the release. In the
// release frame GetButtonUp is true and GetButton already false, and one frame later both are
// false.
TEST_F(PlayerTest, ButtonIsPressedForOneFrameHeldWhileDownAndReleasedOnce) {
    player.SetMapsEnabled(true, "Tank");
    engine::Input::InjectKey(KeyCode::Space, true);
    Frames(1);
    EXPECT_TRUE(player.GetButtonDown("Fire"));
    EXPECT_TRUE(player.GetButton("Fire"));
    Frames(1);
    EXPECT_FALSE(player.GetButtonDown("Fire"));
    EXPECT_TRUE(player.GetButton("Fire"));
    engine::Input::InjectKey(KeyCode::Space, false);
    Frames(1);
    EXPECT_TRUE(player.GetButtonUp("Fire"));
    EXPECT_FALSE(player.GetButton("Fire"));
    Frames(1);
    EXPECT_FALSE(player.GetButtonUp("Fire"));
}

TEST_F(PlayerTest, OnlyMapsOfEnabledCategoriesFeedActions) {
    engine::Input::InjectKey(KeyCode::Space, true);
    engine::Input::InjectKey(KeyCode::F, true);
    Frames(1);
    EXPECT_FALSE(player.GetButton("Fire"));
    // Both keys are already down, so enabling Ship makes Fire true through F without a new press.
    // Letting go of F ends it although Space is still held.
    player.SetMapsEnabled(true, "Ship");
    Frames(1);
    EXPECT_TRUE(player.GetButton("Fire"));
    engine::Input::InjectKey(KeyCode::F, false);
    Frames(1);
    EXPECT_FALSE(player.GetButton("Fire")) << "Space belongs to the disabled Tank map";
}

TEST_F(PlayerTest, KeysPushAnAxisBothWays) {
    player.SetMapsEnabled(true, "Tank");
    engine::Input::InjectKey(KeyCode::A, true);
    Frames(1);
    EXPECT_FLOAT_EQ(player.GetAxis("Turn"), -1.0f);
    // A is released and D pressed before the same frame, so the two never pull against each other
    // and the axis goes from -1 straight to 1.
    engine::Input::InjectKey(KeyCode::A, false);
    engine::Input::InjectKey(KeyCode::D, true);
    Frames(1);
    EXPECT_FLOAT_EQ(player.GetAxis("Turn"), 1.0f);
}

TEST_F(PlayerTest, UnknownActionLogsAndReadsAsRest) {
    Frames(1);
    // A name that does not exist gives false or 0 and leaves an error with that name in the log,
    // so callers get a resting value.
    EXPECT_FALSE(player.GetButton("Nope"));
    EXPECT_FLOAT_EQ(player.GetAxis("Nope"), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Input action \"Nope\" does not exist"));
}

TEST_F(PlayerTest, CustomControllerFoundByTagOnlyWhenAssigned) {
    auto& touch = manager.AddCustomController("Touch", "touchController");
    // The manager already has the controller, but the search covers only those assigned to the
    // player, so it gives null until AddController is called.
    EXPECT_EQ(player.FindCustomControllerWithTag("touchController"), nullptr);
    player.AddController(touch);
    EXPECT_EQ(player.FindCustomControllerWithTag("touchController"), &touch);
    EXPECT_EQ(player.FindCustomControllerWithTag("other"), nullptr);
}

}  // namespace
