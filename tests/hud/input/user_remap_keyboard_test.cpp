// The key remapping panel over a small input configuration: defaults stored at the first start,
// rows per action and axis way, a used key taken from its other slot, waiting for a key, the
// migration that keeps stored keys after an action was added, the Tank keys copied into the
// Ugrastan category, and stored texts that are damaged or too large.
#include "src/hud/input/user_remap_keyboard.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/transform.h"
#include "platform/engine/input.h"
#include "platform/engine/object_template.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "platform/input/input_configuration.h"
#include "platform/input/input_manager.h"
#include "platform/input/input_xml.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/gui/containers/factory.h"
#include "src/hud/input/key_remap_item.h"
#include "tests/testing/engine_fixture.h"

namespace {

using ButtonType = KeyRemapItem::Data::ButtonType;

// Actions Move (0, an axis with keys both ways), Fire (1, a general and an alternative key), Zoom (2).
constexpr const char* kConfiguration = R"({"actions": [
      {"name": "Move", "type": "axis", "positiveName": "Move Forward", "negativeName": "Move Back"},
      {"name": "Fire", "type": "button"}, {"name": "Zoom", "type": "button"}],
      "mapCategories": [{"id": 1, "name": "Tank"}, {"id": 5, "name": "Ugrastan"}],
      "keyboardLayouts": [{"id": 0, "name": "Default"}],
      "players": [{"name": "Player0", "keyboard": true, "behaviors": [{"id": 0, "name": "Default"}],
        "keyboardMaps": [
          {"category": "Tank", "bindings": [{"action": "Fire", "key": "Space"}]},
          {"category": "Ugrastan", "bindings": [
            {"action": "Move", "key": "W"}, {"action": "Move", "key": "S", "pole": "negative"},
            {"action": "Fire", "key": "Space"}, {"action": "Fire", "key": "F"}, {"action": "Zoom", "key": "Z"}]}]}]})";

// A keyboard map of `categoryId` with `bindings` of (action id, key).
input::ControllerMap Map(std::int32_t categoryId, std::initializer_list<std::pair<std::int32_t, engine::KeyCode>> bindings) {
    // Each binding becomes a positive entry, so a negative axis key has to be added by the caller
    // afterwards.
    input::ControllerMap map;
    map.categoryId = categoryId;
    for (const auto& [action, key] : bindings) map.CreateElementMap(action, input::AxisContribution::Positive, key);
    return map;
}

// The ref numbers point at the ids of the children below, which is how the row's component gets
// its background and three texts.
constexpr const char* kRow = R"({"objects": [{"name": "Row", "components": [{"type": "KeyRemapItem",
    "fields": {"sizeBg": {"ref": 2}, "actionName": {"ref": 3}, "lblGeneralText": {"ref": 4}, "lblAlternativeText": {"ref": 5}}}],
    "children": [{"id": 2, "name": "Bg", "components": [{"type": "SlicedSprite", "fields": {"dimensions": [400, 40]}}]},
                 {"id": 3, "name": "Name", "components": [{"type": "TextMesh"}]},
                 {"id": 4, "name": "General", "components": [{"type": "TextMesh"}]},
                 {"id": 5, "name": "Alternative", "components": [{"type": "TextMesh"}]}]}]})";

// Gives each test an input manager loaded with kConfiguration and a prefs store to seed or
// inspect. Stored maps have to be seeded before Panel is called, because that is where they are
// read.
class RemapTest : public kr_test::EngineTest {
protected:
    RemapTest() {
        std::string error;
        // A fatal ASSERT cannot be used in a constructor, so a bad configuration is reported here
        // and the test goes on.
        EXPECT_TRUE(input::LoadConfiguration(*manager, kConfiguration, error)) << error;
    }
    // Builds the panel on an inactive object so that its category and factory are set before it
    // starts. A panel activated without loaded maps has no rows, so the maps are loaded first;
    // that step can also store defaults or migrated maps.
    UserRemapKeyboard* Panel() {
        engine::GameObject* object = engine::GameObject::Create("Panel");
        object->SetActive(false);
        auto* panel = object->AddComponent<UserRemapKeyboard>();
        panel->category = UserRemapKeyboard::Category::Ugrastan;
        auto* grid = engine::GameObject::Create("Grid")->AddComponent<Factory>();
        grid->itemsParent = grid->transform();
        grid->cols = 1;
        grid->prefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(
            engine::Resources::FromText(kRow, typeid(engine::ObjectTemplate), "row"));
        panel->factory = grid;
        panel->LoadAllMaps();
        object->SetActive(true);
        return panel;
    }
    // Matches the name in the row's data, where "Move Forward" from the configuration has become
    // "MoveForward". Tests look a row up again after a remap or reset, since rows can be rebuilt.
    // Gives null when no row has that name.
    static KeyRemapItem* Row(UserRemapKeyboard* panel, std::string_view name) {
        for (const Factory::Entry& entry : panel->factory->Items()) {
            auto* row = dynamic_cast<KeyRemapItem*>(entry.Get());
            if (row != nullptr && row->GetData().Name() == name) return row;
        }
        return nullptr;
    }
    // Reads the text as shown: a key name, "lblEmpty" for a slot without a key, or "_" while the
    // row waits for one.
    static std::string Label(KeyRemapItem* row, ButtonType type) {
        return (type == ButtonType::General ? row->lblGeneralText : row->lblAlternativeText)->text();
    }
    // Player index 1 is the player from the configuration, and layout 0 is the only one
    // configured. The key comes from the panel's own function, so helper and panel agree on it.
    std::string StoredMap(std::int32_t categoryId) const {
        return prefs.GetString(UserRemapKeyboard::GetControllerMapPlayerPrefsKey(*manager->players()[1], categoryId, 0));
    }
    void Store(std::int32_t categoryId, const std::string& text) {
        prefs.SetString(UserRemapKeyboard::GetControllerMapPlayerPrefsKey(*manager->players()[1], categoryId, 0), text);
    }
    void Press(engine::KeyCode key) {
        engine::Input::InjectKeyTap(key);
        Frames(1);
    }

    engine::Prefs prefs{dataDir.Path()};
    std::unique_ptr<input::InputManager> manager = std::make_unique<input::InputManager>();
};

TEST_F(RemapTest, AFirstStartStoresTheDefaultsAndShowsARowPerActionWay) {
    UserRemapKeyboard* panel = Panel();
    EXPECT_EQ(UserRemapKeyboard::GetControllerMapPlayerPrefsKey(*panel->Player(), 5, 0),
              "Ugrastan|playerName=Player0|dataType=ControllerMap|controllerMapType=KeyboardMap|categoryId=5|layoutId=0|"
              "hardwareIdentifier=Keyboard");
    EXPECT_FALSE(StoredMap(5).empty());
    EXPECT_FALSE(StoredMap(1).empty());
    EXPECT_TRUE(prefs.HasKey(UserRemapKeyboard::GetInputBehaviorPlayerPrefsKey(*panel->Player(), 0)));

    ASSERT_EQ(panel->Rows().size(), 4u) << "Move both ways, Fire, Zoom";
    KeyRemapItem* forward = Row(panel, "MoveForward");
    KeyRemapItem* back = Row(panel, "MoveBack");
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(forward->GetUniqId(), back->GetUniqId()) << "an axis's two rows share the index";
    EXPECT_EQ(Label(forward, ButtonType::General), "W");
    EXPECT_EQ(Label(forward, ButtonType::Alternative), "lblEmpty");
    EXPECT_EQ(Label(Row(panel, "Fire"), ButtonType::Alternative), "F");
    EXPECT_EQ(forward->actionName->text(), "MoveForward") << "no localized text: the name";
}

TEST_F(RemapTest, AUsedKeyLeavesItsOtherSlotEmptyAndNothingIsStoredUntilSave) {
    UserRemapKeyboard* panel = Panel();
    const std::string stored = StoredMap(5);
    KeyRemapItem* zoom = Row(panel, "Zoom");
    zoom->OnClickGeneralButton(nullptr);
    EXPECT_EQ(Label(zoom, ButtonType::General), "_");
    // W belongs to MoveForward at this point. Zoom's general slot changes from Z to W, and
    // MoveForward's slot is emptied instead of sharing the key.
    Press(engine::KeyCode::W);
    EXPECT_EQ(Label(Row(panel, "Zoom"), ButtonType::General), "W");
    EXPECT_EQ(Label(Row(panel, "MoveForward"), ButtonType::General), "lblEmpty") << "a key drives one binding";
    // The remap has changed the player's map but not the stored text, which changes only with
    // SaveAllMaps.
    EXPECT_EQ(StoredMap(5), stored);
    panel->SaveAllMaps();
    EXPECT_NE(StoredMap(5), stored);
}

TEST_F(RemapTest, WaitingIgnoresOtherRowsAndOtherInputAndEndsAfterFiveRealSeconds) {
    UserRemapKeyboard* panel = Panel();
    KeyRemapItem* fire = Row(panel, "Fire");
    fire->OnClickAlternativeButton(nullptr);
    // Fire is already waiting, so this click must be ignored; otherwise one key press could go to
    // two rows.
    Row(panel, "Zoom")->OnClickGeneralButton(nullptr);
    EXPECT_FALSE(Row(panel, "Zoom")->IsRemapInProcess()) << "one row waits at a time";
    engine::Input::InjectMouseButton(0, true);
    Frames(1);
    engine::Input::InjectMouseButton(0, false);
    // One frame has passed already, so the row still waits after 46 and has stopped after 51. That
    // fits a limit of five seconds at about a tenth of a second a frame.
    Frames(45);
    EXPECT_TRUE(fire->IsRemapInProcess()) << "a click names no key";
    Frames(5);
    EXPECT_FALSE(fire->IsRemapInProcess());
    EXPECT_EQ(Label(fire, ButtonType::Alternative), "F") << "the old keys again";
}

TEST_F(RemapTest, AnAddedActionKeepsTheStoredKeysOfTheOthers) {
    // Stored by a build without Zoom, with Fire moved to K and a second forward key.
    input::ControllerMap old = Map(5, {{0, engine::KeyCode::W}, {0, engine::KeyCode::UpArrow}, {1, engine::KeyCode::K}});
    old.CreateElementMap(0, input::AxisContribution::Negative, engine::KeyCode::S);
    Store(5, input::ToXml(old));
    UserRemapKeyboard* panel = Panel();
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "Input Actions lists are different!"));
    EXPECT_EQ(Label(Row(panel, "Fire"), ButtonType::General), "K") << "the stored key survives";
    EXPECT_EQ(Label(Row(panel, "Zoom"), ButtonType::General), "Z") << "the new action has its default";
    EXPECT_EQ(Label(Row(panel, "MoveForward"), ButtonType::Alternative), "UpArrow") << "an extra stored key is added";
    EXPECT_EQ(Label(Row(panel, "Fire"), ButtonType::Alternative), "F");
    EXPECT_NE(StoredMap(5).find("\"K\""), std::string::npos) << "the migrated map is stored";
}

TEST_F(RemapTest, TheTankKeysAreCopiedIntoTheUgrastanCategory) {
    // Only category 1 is stored, so J can reach the Ugrastan rows only by the copy. The stored map
    // has no Zoom, so that action keeps Z from the defaults.
    Store(1, input::ToXml(Map(1, {{1, engine::KeyCode::J}})));
    UserRemapKeyboard* panel = Panel();
    EXPECT_EQ(Label(Row(panel, "Fire"), ButtonType::General), "J");
    EXPECT_EQ(Label(Row(panel, "Zoom"), ButtonType::General), "Z") << "migrated onto the defaults";
    EXPECT_NE(StoredMap(5).find("\"J\""), std::string::npos);
}

TEST_F(RemapTest, DamagedOrOversizedStoredMapsFallBackToTheDefaultMap) {
    // Three ways to fail: text that breaks off inside the opening tag, well-formed XML with a pole
    // value that is not accepted, and text one byte over the size limit. In the second, Q must not
    // turn up on Fire: one bad element discards the whole map.
    for (const std::string& damaged : {std::string("<ControllerMap controllerType=\"Keyboard\" categoryId=\"5\""),
                                       std::string(R"(<ControllerMap controllerType="Keyboard" categoryId="5" layoutId="0">)"
                                                   R"(<ActionElementMap id="0" actionId="1" pole="Up" keyCode="Q"/></ControllerMap>)"),
                                       std::string(UserRemapKeyboard::kMaxStoredTextBytes + 1, ' ')}) {
        log.Clear();
        Store(5, damaged);
        UserRemapKeyboard* panel = Panel();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(Label(Row(panel, "Fire"), ButtonType::General), "Space") << "the category's default";
        EXPECT_EQ(Label(Row(panel, "Fire"), ButtonType::Alternative), "F");
        // Falling back gives the full default action list, so there is nothing to migrate and no
        // warning is due.
        EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Warning, "Input Actions lists are different!"));
        engine::Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(RemapTest, AResetThatChangesTheRowCountRebuildsTheRows) {
    // The stored map lacks the backward key, so it shows one row fewer than the defaults.
    input::ControllerMap stored = Map(5, {{0, engine::KeyCode::W}, {1, engine::KeyCode::Space}, {2, engine::KeyCode::Z}});
    Store(5, input::ToXml(stored));
    UserRemapKeyboard* panel = Panel();
    ASSERT_EQ(panel->factory->Items().size(), 3u);
    EXPECT_EQ(Row(panel, "MoveBack"), nullptr);
    panel->ResetOnDefault();
    panel->Initialize();
    // The defaults bring S back, so Move needs two rows again and relabelling the three existing
    // rows would not be enough.
    ASSERT_EQ(panel->factory->Items().size(), 4u);
    ASSERT_NE(Row(panel, "MoveBack"), nullptr);
    EXPECT_EQ(Label(Row(panel, "MoveBack"), ButtonType::General), "S");
    EXPECT_EQ(Label(Row(panel, "Zoom"), ButtonType::General), "Z");
}

TEST_F(RemapTest, WithoutAMapOfItsCategoryThePanelShowsNoRows) {
    engine::GameObject* object = engine::GameObject::Create("Panel");
    object->SetActive(false);
    auto* panel = object->AddComponent<UserRemapKeyboard>();
    // The configuration has no map for this category, and no factory is set either, so activation
    // and Initialize both have to cope with having nothing to fill.
    panel->category = UserRemapKeyboard::Category::Helicopter;
    object->SetActive(true);
    EXPECT_TRUE(panel->Rows().empty()) << "nothing loaded yet";
    panel->LoadAllMaps();
    panel->Initialize();
    EXPECT_EQ(panel->ControllerMap(), nullptr);
    EXPECT_TRUE(panel->Rows().empty());
}

TEST(RemapActionLists, AreDifferentUnlessTheSameIdsInAnyOrder) {
    // The same ids in another order count as equal, so the comparison must not go by position. A
    // list that is only a part of the other differs, and so does a missing list, passed as null.
    const std::vector<std::int32_t> a{1, 2, 3};
    const std::vector<std::int32_t> reordered{3, 1, 2};
    const std::vector<std::int32_t> shorter{1, 2};
    const std::vector<std::int32_t> other{1, 2, 4};
    EXPECT_FALSE(UserRemapKeyboard::AreActionListsDifferent(&a, &reordered));
    EXPECT_TRUE(UserRemapKeyboard::AreActionListsDifferent(&a, &shorter));
    EXPECT_TRUE(UserRemapKeyboard::AreActionListsDifferent(&a, &other));
    EXPECT_TRUE(UserRemapKeyboard::AreActionListsDifferent(nullptr, &a));
}

// A clickable item named `name` under `root`, tapped.
void TapUnder(engine::GameObject* root, std::string_view name) {
    // Calls the click handlers directly, without a touch. Each match is invoked, and a name that
    // matches nothing passes silently, so the caller has to check the effect.
    for (ui::UIItem* item : root->GetComponentsInChildren<ui::UIItem>()) {
        if (item->gameObject()->name() == name) item->OnClickUIItem.Invoke(item);
    }
}

// The panel as the advanced settings page's template holds it, its buttons and rows wired by name:
// a key set on a row and saved is what a later load gives the player.
TEST_F(RemapTest, TheTitlesPanelSavesARemapThatTheNextLoadReadsBack) {
    engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
    const auto page = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/AdvancedInputSettings");
    ASSERT_NE(page, nullptr);
    engine::GameObject* made = engine::Instantiate(*page);
    // The true argument includes inactive objects, needed because the panel's parents are switched
    // on only further down.
    auto* panel = made->GetComponentInChildren<UserRemapKeyboard>(true);
    ASSERT_NE(panel, nullptr);
    panel->LoadAllMaps();
    made->transform()->Find("Wrapper")->gameObject()->SetActive(true);
    panel->transform()->parent()->gameObject()->SetActive(true);
    KeyRemapItem* zoom = Row(panel, "Zoom");
    ASSERT_NE(zoom, nullptr);
    TapUnder(zoom->gameObject(), "btnGeneral");
    ASSERT_TRUE(zoom->IsRemapInProcess());
    Press(engine::KeyCode::X);
    EXPECT_EQ(Label(Row(panel, "Zoom"), ButtonType::General), "X");
    TapUnder(panel->gameObject(), "btnSave");
    engine::Object::DestroyImmediate(made);

    // The player forgets the remap it holds; only the stored maps can bring it back. The manager
    // stays, as it does for a run: the game's input keeps its player.
    manager->players()[1]->LoadDefaultKeyboardMaps();
    UserRemapKeyboard* later = Panel();
    // Zoom's default is Z and the player is back on its defaults, so X can only have come from the
    // map that btnSave stored.
    EXPECT_EQ(Label(Row(later, "Zoom"), ButtonType::General), "X");
}

}  // namespace
