// The advanced input settings page: the stored values shown at each refresh (defaults when
// missing), a first submit writing every key, a reset storing and showing the defaults, and the
// tabs switching their pages.
#include "src/hangar/advanced_settings_user_input.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "src/core/dispatcher.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Builds a page with three sliders and two toggle groups. The controls for "MoveJXSensibility" and
// "MoveJYSensibility" are left out on purpose, which lets the tests tell apart keys written
// through a control from keys written without one.
class AdvancedInputPageTest : public kr_test::EngineTest {
protected:
    AdvancedInputPageTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        engine::GameObject* object = engine::GameObject::Create("AdvancedInputSettings");
        // The object stays inactive until every control is assigned, so activation finds the page
        // complete. The hangar event and the page's own SetActive follow in that order, after
        // which the values are shown.
        object->SetActive(false);
        engine::GameObject::Create("Wrapper")->transform()->SetParent(object->transform());
        page = object->AddComponent<AdvancedSettingsUserInput>();
        page->tabs = Group(2);
        page->typeTurret = Group(3);
        // The order matters: the index in pages corresponds to the tab, with "Keys" at 1 for
        // KeyRemap.
        for (const char* name : {"Touch", "Keys"}) page->pages.emplace_back(engine::GameObject::Create(name));
        page->TurretSensibility = Slider("Turret");
        page->MoveXDeadZone = Slider("DeadZoneX");
        page->MoveYDeadZone = Slider("DeadZoneY");
        object->SetActive(true);
        Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
        page->SetActive(true);
    }
    // Toggles get their index from their position in the list, so a group of three accepts 0 to 2.
    static ui::ToggleButtonGroup* Group(int count) {
        auto* group = engine::GameObject::Create("Group")->AddComponent<ui::ToggleButtonGroup>();
        std::vector<ui::ToggleButton*> toggles;
        for (int i = 0; i < count; ++i) toggles.push_back(engine::GameObject::Create("Toggle")->AddComponent<ui::ToggleButton>());
        group->SetToggleBtns(toggles);
        return group;
    }
    static ui::Scrollbar* Slider(const char* name) { return engine::GameObject::Create(name)->AddComponent<ui::Scrollbar>(); }

    // Opened on the fixture's data directory, so the tests can read what the page stores. As a
    // member it is initialised before the constructor body builds the page.
    engine::Prefs prefs{dataDir.Path()};
    AdvancedSettingsUserInput* page = nullptr;
};

TEST_F(AdvancedInputPageTest, ASubmitWithTheShownDefaultsWritesEveryKeyOfItsControls) {
    EXPECT_FLOAT_EQ(page->MoveXDeadZone->Value(), 0.07f);
    EXPECT_FLOAT_EQ(page->MoveYDeadZone->Value(), 0.3f);
    EXPECT_FALSE(prefs.HasKey("MoveJDeadZoneX")) << "showing stores nothing";
    page->SubmitForAdvancedInput();
    // The fallback of -1 differs from every expected value, so a missing key cannot pass for a
    // stored default.
    EXPECT_FLOAT_EQ(prefs.GetFloat("MoveJDeadZoneX", -1.0f), 0.07f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("TurretRotationSensitivity", -1.0f), 0.5f);
    EXPECT_EQ(prefs.GetInt("TurretControlType", -1), 0);
    EXPECT_FALSE(prefs.HasKey("MoveJXSensibility")) << "a missing control is skipped";
}

TEST_F(AdvancedInputPageTest, AResetStoresTheDefaultsAndMovesTheControls) {
    page->MoveYDeadZone->SetValue(0.9f);
    page->typeTurret->SetSelectedIndex(2);
    // Storing 0.9 and index 2 first means that the reset has to overwrite existing values, not
    // just fill in missing ones.
    page->SubmitForAdvancedInput();
    page->ResetToDefault();
    // Unlike a submit, a reset also writes the two sensibility keys that have no control on this
    // page.
    for (const auto& [key, value] : {std::pair{"TurretRotationSensitivity", 0.5f}, {"MoveJXSensibility", 0.5f},
                                     {"MoveJYSensibility", 0.5f}, {"MoveJDeadZoneX", 0.07f}, {"MoveJDeadZoneY", 0.3f}}) {
        EXPECT_FLOAT_EQ(prefs.GetFloat(key, -1.0f), value) << key;
    }
    EXPECT_EQ(prefs.GetInt("TurretControlType", -1), 0);
    // The controls follow the reset directly, without the page being reopened.
    EXPECT_FLOAT_EQ(page->MoveYDeadZone->Value(), 0.3f);
    EXPECT_EQ(page->typeTurret->SelectedIndex(), 0);
}

TEST_F(AdvancedInputPageTest, TheTabsShowTheirPages) {
    EXPECT_TRUE(page->pages[0]->activeSelf()) << "the touch tab without window data";
    EXPECT_FALSE(page->pages[1]->activeSelf());
    // Choosing a tab shows its page and hides the other one in the same call.
    page->SetTab(AdvancedSettingsUserInput::Tab::KeyRemap);
    EXPECT_FALSE(page->pages[0]->activeSelf());
    EXPECT_TRUE(page->pages[1]->activeSelf());
}

}  // namespace
