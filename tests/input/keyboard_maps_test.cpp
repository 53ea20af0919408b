// The keyboard maps of a player: read from the configuration, driving their actions by key once
// their category is on, exported to XML and read back alike, damaged texts refused whole, and the
// user-assignable maps alone cleared and stored.
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/input/input_configuration.h"
#include "platform/input/input_manager.h"
#include "platform/input/input_xml.h"
#include "platform/input/keyboard_controller.h"
#include "platform/input/player.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Ugrastan does not state userAssignable, and the last test clears and stores its map, so a
// category without the field counts as assignable. Default is marked as fixed. W and S feed the
// same action, S with the negative pole.
constexpr const char* kConfiguration = R"({
  "actions": [{"name": "Move", "type": "axis", "positiveName": "Forward", "negativeName": "Back"},
              {"name": "Fire Primary", "type": "button"}],
  "mapCategories": [{"id": 0, "name": "Default", "userAssignable": false}, {"id": 5, "name": "Ugrastan"}],
  "keyboardLayouts": [{"id": 0, "name": "Default"}],
  "customControllers": [],
  "players": [{"name": "Player0", "keyboard": true, "controllers": [], "maps": [],
    "behaviors": [{"id": 0, "name": "Default"}],
    "keyboardMaps": [
      {"category": "Ugrastan", "bindings": [{"action": "Move", "key": "W"}, {"action": "Move", "key": "S", "pole": "negative"},
                                           {"action": "Fire Primary", "key": "Space"}]},
      {"category": "Default", "bindings": [{"action": "Fire Primary", "key": "Return"}]}]}]
})";

class KeyboardMapsTest : public kr_test::EngineTest {
protected:
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed load is only
    // recorded here and the test body still runs. The player may then be null.
    KeyboardMapsTest() {
        std::string error;
        loaded = input::LoadConfiguration(*manager, kConfiguration, error);
        EXPECT_TRUE(loaded) << error;
        player = manager->GetPlayer(0);
    }

    std::unique_ptr<input::InputManager> manager = std::make_unique<input::InputManager>();
    bool loaded = false;
    input::Player* player = nullptr;
};

TEST_F(KeyboardMapsTest, TheDefaultMapDrivesItsActionsByKeyOnceItsCategoryIsOn) {
    ASSERT_NE(player, nullptr);
    // Maps are looked up by category id, and 5 is Ugrastan in the configuration above.
    input::ControllerMap* map = player->FirstKeyboardMap(5);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->elements.size(), 3u);
    // The ids follow the order of the bindings: W is 0, S is 1 and Space is 2.
    EXPECT_EQ(map->elements[2].id, 2) << "binding ids are unique in their map";
    // S stays down from here on, so the axis moves to -1 later merely because the category was
    // enabled.
    engine::Input::InjectKey(engine::KeyCode::S, true);
    Frames(1);
    EXPECT_FLOAT_EQ(player->GetAxis("Move"), 0.0f) << "maps start disabled";
    player->SetMapsEnabled(true, "Ugrastan");
    Frames(1);
    EXPECT_FLOAT_EQ(player->GetAxis("Move"), -1.0f);

    engine::Input::InjectKey(engine::KeyCode::F, true);
    Frames(1);
    // F is bound to no action and is still reported, while S, held since earlier frames, is not. A
    // frame later F is still down but no longer new, so there is nothing to report.
    EXPECT_EQ(input::KeyboardController::PollPressedKey(), engine::KeyCode::F);
    Frames(1);
    EXPECT_EQ(input::KeyboardController::PollPressedKey(), std::nullopt) << "only keys that went down this frame";
}

TEST_F(KeyboardMapsTest, AMapAndABehaviourReadBackAlikeFromTheirXml) {
    // A copy, so the replacement below leaves the player's own map as it was.
    input::ControllerMap map = *player->FirstKeyboardMap(5);
    // Moves binding 1 from S to the down arrow and keeps its action and pole. The text must then
    // show actionId 0, as Move is the first action of the configuration.
    map.ReplaceElementMap(1, map.elements[1].actionId, input::AxisContribution::Negative, engine::KeyCode::DownArrow);
    const std::string text = input::ToXml(map);
    EXPECT_NE(text.find(R"(<ActionElementMap id="1" actionId="0" pole="Negative" keyCode="DownArrow"/>)"), std::string::npos)
        << text;
    const std::optional<input::ControllerMap> back = input::KeyboardMapFromXml(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->categoryId, 5);
    ASSERT_EQ(back->elements.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back->elements[i].id, map.elements[i].id);
        EXPECT_EQ(back->elements[i].actionId, map.elements[i].actionId);
        EXPECT_EQ(back->elements[i].elementIndex, map.elements[i].elementIndex);
        EXPECT_EQ(back->elements[i].axisContribution, map.elements[i].axisContribution);
    }

    input::InputBehavior behavior{3, "Tuned", 0.5f, 0.4f};
    input::InputBehavior read;
    ASSERT_TRUE(input::ImportXml(read, input::ToXml(behavior)));
    EXPECT_EQ(read.id, 3);
    EXPECT_EQ(read.name, "Tuned");
    // An exact comparison: the text must carry enough digits to give back the same float for 0.4.
    EXPECT_EQ(read.buttonShortPressTime, 0.4f);
}

TEST_F(KeyboardMapsTest, DamagedTextsAreRefusedWhole) {
    // A valid opening tag, so when a text built from it is refused the cause lies in the binding.
    const std::string head = R"(<ControllerMap controllerType="Keyboard" categoryId="5" layoutId="0">)";
    // In order: no text, a cut-off tag, a controller type other than Keyboard, a category id that
    // is not a number, a missing layout id, and a binding in place of the map.
    const char* cases[] = {
        "",
        "<ControllerMap",
        R"(<ControllerMap controllerType="Joystick" categoryId="5" layoutId="0"/>)",
        R"(<ControllerMap controllerType="Keyboard" categoryId="five" layoutId="0"/>)",
        R"(<ControllerMap controllerType="Keyboard" categoryId="5"/>)",
        R"(<ActionElementMap id="0" actionId="0" pole="Positive" keyCode="W"/>)",
    };
    for (const char* text : cases) EXPECT_FALSE(input::KeyboardMapFromXml(text).has_value()) << text;
    // An unknown key, an unknown pole, a missing id and a number with an exponent. One such
    // binding refuses the map as a whole; it is not skipped.
    const char* bindings[] = {
        R"(<ActionElementMap id="0" actionId="0" pole="Positive" keyCode="NoSuchKey"/>)",
        R"(<ActionElementMap id="0" actionId="0" pole="Sideways" keyCode="W"/>)",
        R"(<ActionElementMap actionId="0" pole="Positive" keyCode="W"/>)",
        R"(<ActionElementMap id="0" actionId="1e3" pole="Positive" keyCode="W"/>)",
    };
    for (const char* binding : bindings) {
        EXPECT_FALSE(input::KeyboardMapFromXml(head + binding + "</ControllerMap>").has_value()) << binding;
    }
    input::InputBehavior behavior{3, "Kept", 1.0f, 0.25f};
    // The name is valid and stands before the infinite sensitivity, yet it must not be taken over:
    // a refused import leaves the target untouched.
    EXPECT_FALSE(input::ImportXml(behavior, R"(<InputBehavior id="1" name="X" joystickAxisSensitivity="inf" buttonShortPressTime="1"/>)"));
    EXPECT_EQ(behavior.name, "Kept");
}

TEST_F(KeyboardMapsTest, OnlyUserAssignableMapsAreClearedAndStored) {
    // The text is taken before the clearing, after which the lookup gives null.
    const std::string stored = input::ToXml(*player->FirstKeyboardMap(5));
    player->ClearKeyboardMaps(true);
    EXPECT_EQ(player->FirstKeyboardMap(5), nullptr);
    ASSERT_NE(player->FirstKeyboardMap(0), nullptr) << "the fixed category stays";
    // The fixed Default map is still there at this point, but it is left out when only assignable
    // maps are asked for.
    ASSERT_EQ(player->KeyboardMapsToSave(true).size(), 0u);
    // Returns the number of maps added. The broken second text does not stop the first from being
    // read.
    EXPECT_EQ(player->AddKeyboardMapsFromXml({stored, "<broken"}), 1);
    ASSERT_NE(player->FirstKeyboardMap(5), nullptr);
    ASSERT_EQ(player->KeyboardMapsToSave(true).size(), 1u);
    EXPECT_EQ(player->KeyboardMapsToSave(true)[0]->categoryId, 5);
    player->LoadDefaultKeyboardMaps();
    // Passing false counts fixed maps too: one Ugrastan and one Default. A third would mean that
    // the map read from XML had stayed beside the reloaded default.
    EXPECT_EQ(player->KeyboardMapsToSave(false).size(), 2u);
}

}  // namespace
