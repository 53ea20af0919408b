/*
 * Checks how the input manager keeps its players and actions, and what it does in a frame. The
 * source callback runs first and may write controller values, then the actions are worked out from
 * them, and the controller last in use is tracked with a notice on change.
 */
#include "platform/input/input_manager.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::KeyCode;
using input::ActionType;
using input::ControllerMap;
using input::ControllerType;
using input::ElementType;

class InputManagerTest : public kr_test::EngineTest {
protected:
    input::InputManager manager;
};

TEST_F(InputManagerTest, SystemPlayerComesFirstAndOrdinaryPlayersCountFromZero) {
    auto& first = manager.AddPlayer("Player0");
    auto& second = manager.AddPlayer("Player1");
    // The system player stands first in the list, yet GetPlayer(0) gives the first ordinary
    // player: the argument is an id, not a list position. An id nobody has gives null.
    EXPECT_EQ(manager.players().front().get(), &manager.GetSystemPlayer());
    EXPECT_EQ(manager.GetPlayer(0), &first);
    EXPECT_EQ(manager.GetPlayer(1), &second);
    EXPECT_EQ(manager.GetPlayer(7), nullptr);
    EXPECT_EQ(manager.GetPlayer(input::InputManager::kSystemPlayerId), &manager.GetSystemPlayer());
}

TEST_F(InputManagerTest, DuplicateActionNameIsRefused) {
    EXPECT_EQ(manager.AddAction("Zoom", ActionType::Button), 0);
    // The refused call returns -1 and adds nothing, while the first action keeps its id 0.
    EXPECT_EQ(manager.AddAction("Zoom", ActionType::Button), -1);
    EXPECT_EQ(manager.actions().size(), 1u);
}

TEST_F(InputManagerTest, SourceCallbackRunsOnceAFrameBeforeActionsAreRead) {
    auto& player = manager.AddPlayer("Player0");
    auto& touch = manager.AddCustomController("Touch", "touchController");
    touch.AddButton(0, "Fire");
    player.AddController(touch);
    const int fire = manager.AddAction("Fire", ActionType::Button);
    player.AddMap({"Tank", "Default", ControllerType::Custom, touch.id(), true, {{fire, ElementType::Button, 0}}});
    int calls = 0;
    manager.InputSourceUpdate += [&] {
        ++calls;
        // The button is down on the second call only. If the callback ran twice in a frame, Fire
        // would already be held in the first one. If it ran after the actions were read, the press
        // would be missing from the second.
        touch.SetButtonValue(0, calls == 2);
    };
    Frames(1);
    EXPECT_FALSE(player.GetButton("Fire"));
    Frames(1);
    EXPECT_TRUE(player.GetButtonDown("Fire")) << "written in this frame's callback, seen in this frame";
    EXPECT_TRUE(player.GetButton("Fire"));
    EXPECT_EQ(calls, 2);
}

TEST_F(InputManagerTest, LastActiveControllerAndNoticeFollowUse) {
    auto& touch = manager.AddCustomController("Touch", "touchController");
    touch.AddAxis(0, "Horizontal");
    std::vector<ControllerType> notices;
    manager.LastActiveControllerChanged += [&](input::Controller* c) { notices.push_back(c->type()); };

    manager.EnsureUpdated();
    // Before any use there is no active controller, but the type still reads as Keyboard, so the
    // type alone cannot tell the two situations apart.
    EXPECT_EQ(manager.GetLastActiveController(), nullptr);
    EXPECT_EQ(manager.GetLastActiveControllerType(), ControllerType::Keyboard);

    engine::Input::InjectKey(KeyCode::W, true);
    Frames(1);
    manager.EnsureUpdated();
    // The key is released and the axis moved ahead of the same frame, so the touch controller is
    // the only one in use there.
    engine::Input::InjectKey(KeyCode::W, false);
    touch.SetAxisValue(0, 0.5f);
    Frames(1);
    manager.EnsureUpdated();
    Frames(1);
    manager.EnsureUpdated();
    EXPECT_EQ(manager.GetLastActiveControllerType(), ControllerType::Custom);
    EXPECT_EQ(static_cast<int>(ControllerType::Custom), 20);
    // The first key press gives a notice although the type already read as Keyboard. The axis
    // stays at 0.5 for one more frame, yet Custom is announced once.
    EXPECT_EQ(notices, (std::vector<ControllerType>{ControllerType::Keyboard, ControllerType::Custom}));
}

}  // namespace
