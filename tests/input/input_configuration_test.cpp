/*
 * Loads input configurations from JSON into an input manager and checks the outcome. A small text
 * is followed from controller values to player actions, a table of bad texts is matched with exact
 * error messages, and the project's own file is tried with touch values and keys. Loaded maps are
 * disabled, so the tests switch their category on before they expect an action to move.
 */
#include "platform/input/input_configuration.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/input/input_manager.h"
#include "tests/testing/engine_fixture.h"

namespace {

class InputConfigurationTest : public kr_test::EngineTest {
protected:
    // Held by pointer so that the test of bad entries can replace it for each case.
    std::unique_ptr<input::InputManager> manager = std::make_unique<input::InputManager>();
    std::string error;
};

// Fire Primary is bound by number and Zoom by name. The Zoom button has id 7 but stands second in
// its list, so id, position and name are all different ways to reach it. The axis binding is
// inverted.
constexpr const char* kSmall = R"({
  "actions": [{"name": "Turn Left/Right", "type": "axis"}, {"name": "Fire Primary", "type": "button"},
              {"name": "Zoom", "type": "button"}],
  "customControllers": [{"name": "Touch", "tag": "touchController",
    "axes": [{"id": 0, "name": "Screen Axis X"}],
    "buttons": [{"id": 0, "name": "Fire Usual"}, {"id": 7, "name": "Zoom"}]}],
  "players": [{"name": "Player0", "controllers": ["touchController"], "maps": [
    {"category": "Ugrastan", "controller": "touchController", "bindings": [
      {"action": "Turn Left/Right", "axis": "Screen Axis X", "invert": true},
      {"action": "Fire Primary", "button": 0}, {"action": "Zoom", "button": "Zoom"}]}]}]
})";

TEST_F(InputConfigurationTest, TheTouchControllerFeedsTheActionsOnceItsCategoryIsOn) {
    ASSERT_TRUE(input::LoadConfiguration(*manager, kSmall, error)) << error;
    input::Player* player = manager->GetPlayer(0);
    ASSERT_NE(player, nullptr);
    input::CustomController* touch = player->FindCustomControllerWithTag("touchController");
    ASSERT_NE(touch, nullptr);
    // The values are written while the maps are still off. They stay on the controller, so
    // enabling the category is enough to make them count without a second write.
    touch->SetAxisValue("Screen Axis X", 0.5f);
    touch->SetButtonValue(0, true);
    touch->SetButtonValueById(7, true);
    Frames(1);
    EXPECT_FLOAT_EQ(player->GetAxis("Turn Left/Right"), 0.0f) << "maps start disabled";
    player->SetMapsEnabled(true, "Ugrastan");
    Frames(1);
    // The inverted binding turns the 0.5 written above into -0.5.
    EXPECT_FLOAT_EQ(player->GetAxis("Turn Left/Right"), -0.5f);
    EXPECT_TRUE(player->GetButton("Fire Primary"));
    EXPECT_TRUE(player->GetButton("Zoom"));
}

TEST_F(InputConfigurationTest, ABadEntryIsNamed) {
    // Pairs a faulty text with the whole message expected for it. Positions in the messages count
    // from zero, so a repeated name in the second action is reported as "action 1".
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[]", "the input configuration is not a JSON object"},
        {R"({"actions": [{"name": "A", "type": "knob"}]})", R"(action 0: "type" must be "axis" or "button")"},
        {R"({"actions": [{"name": "A", "type": "axis"}, {"name": "A", "type": "axis"}]})", R"(action 1: "A" is defined twice)"},
        {R"({"customControllers": [{"name": "T", "tag": "t", "axes": [{"name": "X"}]}]})",
         R"(custom controller 0 axis 0: "id" must be a whole number)"},
        {R"({"players": [{"name": "P", "controllers": ["pad"]}]})", R"(player 0: no custom controller tagged "pad")"},
        {R"({"actions": [{"name": "A", "type": "button"}], "customControllers": [{"name": "T", "tag": "t"}],
            "players": [{"name": "P", "controllers": ["t"], "maps": [{"category": "C", "controller": "t",
            "bindings": [{"action": "A", "button": 3}]}]}]})",
         "player 0 map 0 binding 0: T has no such element"},
        {R"({"customControllers": [{"name": "T", "tag": "t"}], "players": [{"name": "P", "controllers": ["t"],
            "maps": [{"category": "C", "controller": "t", "bindings": [{"action": "B", "axis": "X"}]}]}]})",
         R"(player 0 map 0 binding 0: no action "B")"},
        {R"({"players": [{"name": ""}]})", R"(player 0: "name" must be a non-empty text)"},
    };
    for (const auto& c : cases) {
        // The old manager is destroyed first. Assignment alone would build the new one while the
        // old one still existed.
        manager.reset();
        manager = std::make_unique<input::InputManager>();
        // Cleared so that a message left by the previous case cannot be taken for this one's.
        error.clear();
        EXPECT_FALSE(input::LoadConfiguration(*manager, c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST_F(InputConfigurationTest, TheProjectsConfigurationBindsTheOnScreenControlsAndKeysOfTheTitle) {
    std::ifstream file(std::string(KR_SOURCE_DIR) + "/content/input/input.json");
    std::stringstream text;
    text << file.rdbuf();
    // A failed load must end the test here, because the lines below dereference the player and the
    // controller without a null check.
    ASSERT_TRUE(input::LoadConfiguration(*manager, text.str(), error)) << error;
    input::Player& player = *manager->GetPlayer(0);
    input::CustomController& touch = *player.FindCustomControllerWithTag("touchController");
    player.SetMapsEnabled(true, "Ugrastan");
    // Each control is checked for what it must not move as well: the screen axis turns the turret
    // but leaves Turn Left/Right at 0, and the consumable button does not fire.
    touch.SetAxisValue("Move Axis Y", 1.0f);
    touch.SetAxisValue("Screen Axis X", 0.5f);
    touch.SetButtonValue("Use Consumable 2", true);
    Frames(1);
    EXPECT_FLOAT_EQ(player.GetAxis("Move Forward/Backward"), 1.0f) << "the movement stick drives";
    EXPECT_FLOAT_EQ(player.GetAxis("Turret Rotation"), 0.5f) << "a drag off the controls turns the turret";
    EXPECT_FLOAT_EQ(player.GetAxis("Turn Left/Right"), 0.0f);
    EXPECT_TRUE(player.GetButton("Use Consumable 2"));
    EXPECT_FALSE(player.GetButton("Fire Primary"));

    // Written values stay until they are written again, so without this the stick's 1 would still
    // feed the same action as the S key.
    touch.SetAxisValue("Move Axis Y", 0.0f);
    touch.SetAxisValue("Screen Axis X", 0.0f);
    engine::Input::InjectKey(engine::KeyCode::S, true);
    engine::Input::InjectKey(engine::KeyCode::Space, true);
    Frames(1);
    EXPECT_FLOAT_EQ(player.GetAxis("Move Forward/Backward"), -1.0f) << "the title's default keyboard map";
    EXPECT_TRUE(player.GetButton("Fire Primary"));
}

}  // namespace
