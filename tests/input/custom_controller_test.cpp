/*
 * Writes values into a custom controller and reads them back, both directly and through a player
 * whose map ties the elements to actions.
 */
#include "platform/input/custom_controller.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/input/input_manager.h"
#include "tests/testing/engine_fixture.h"

namespace {

using input::ActionType;
using input::ControllerMap;
using input::ControllerType;
using input::ElementType;

class CustomControllerTest : public kr_test::EngineTest {
protected:
    CustomControllerTest()
        : player(manager.AddPlayer("Player0")), touch(manager.AddCustomController("Touch", "touchController")) {
        // The ids 10 and 20 differ from the index 0 that both elements have, so a mix-up of id and
        // index would show.
        touch.AddAxis(10, "Horizontal");
        touch.AddButton(20, "Fire");
        const int fire = manager.AddAction("Fire Primary", ActionType::Button);
        const int turn = manager.AddAction("Turn Left/Right", ActionType::Axis);
        player.AddController(touch);
        ControllerMap map{"Tank", "Default", ControllerType::Custom, touch.id(), true, {}};
        // Map elements refer to the controller's elements by index, not by id.
        map.elements.push_back({fire, ElementType::Button, 0});
        map.elements.push_back({turn, ElementType::Axis, 0});
        player.AddMap(map);
    }

    // Must be declared before the two references, which the constructor binds to objects obtained
    // from it.
    input::InputManager manager;
    input::Player& player;
    input::CustomController& touch;
};

TEST_F(CustomControllerTest, ValuesWrittenByNameIndexOrIdStayUntilWrittenAgain) {
    touch.SetAxisValue("Horizontal", 0.25f);
    touch.SetButtonValueById(20, true);
    // Several frames pass without a new write, to show that the update does not reset the values.
    Frames(3);
    EXPECT_FLOAT_EQ(player.GetAxis("Turn Left/Right"), 0.25f);
    EXPECT_TRUE(player.GetButton("Fire Primary"));
    touch.SetAxisValueById(10, -0.5f);
    touch.SetButtonValue(0, false);
    Frames(1);
    EXPECT_FLOAT_EQ(player.GetAxis("Turn Left/Right"), -0.5f);
    EXPECT_TRUE(player.GetButtonUp("Fire Primary"));
    touch.SetAxisValue(0, 0.75f);
    Frames(1);
    EXPECT_FLOAT_EQ(player.GetAxis("Turn Left/Right"), 0.75f);
}

TEST_F(CustomControllerTest, OutOfRangeAndUnknownWritesAreRefusedOrClamped) {
    // Too large a value is clamped, 3 to 1, and a NaN becomes 0.
    touch.SetAxisValue("Horizontal", 3.0f);
    EXPECT_FLOAT_EQ(touch.GetAxis(0), 1.0f);
    touch.SetAxisValue("Horizontal", std::nanf(""));
    EXPECT_FLOAT_EQ(touch.GetAxis(0), 0.0f);
    // An unknown name, an index past the single axis and an unknown id are each refused, which
    // accounts for the three errors. The clamped writes above add none.
    touch.SetButtonValue("Missing", true);
    touch.SetAxisValue(5, 1.0f);
    touch.SetButtonValueById(99, true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_FALSE(touch.GetButton(5));
}

}  // namespace
