// The map selection's game-mode buttons: a button per allowed mode, the group hidden with one,
// and a press that sets the mode only when it changes it.
#include "src/hangar/pages/map_selection.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/installers/links_installer.h"
#include "src/startup/label_localization_agent.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Mode = GameData::GameMode;

class MapSelectionModesTest : public kr_test::EngineTest {
protected:
    // The tutorial entry is set after LoadDefaults so that the defaults cannot overwrite it. The
    // subscription holds a plain pointer to this fixture.
    MapSelectionModesTest() {
        LinksInstaller::Install();
        ProfileInfo::LoadDefaults();
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        Dispatcher::Subscribe(EventId::GameModeChanged, {this, &MapSelectionModesTest::OnModeChanged}, 4);
    }
    ~MapSelectionModesTest() override {
        // Uses the same object and method pair as the subscription. Without it the dispatcher
        // would keep a pointer to a destroyed fixture.
        Dispatcher::Unsubscribe(EventId::GameModeChanged, {this, &MapSelectionModesTest::OnModeChanged});
    }
    void OnModeChanged(EventId, EventInfo*) { ++modeChanges; }

    // GameData::gameModes has to be set before this call, since the page reads it when it comes
    // up. The page is wired while inactive and enabled last.
    MapSelection* Make() {
        group = engine::GameObject::Create("GameModeButtons")->AddComponent<ui::ToggleButtonGroup>();
        std::vector<ui::ToggleButton*> buttons;
        // The order fixes the indexes used below: 0 is deathmatch, 1 is team.
        for (const char* name : {"btnDeathmatchMode", "btnTeamMode"})
            buttons.push_back(engine::GameObject::Create(name)->AddComponent<ui::ToggleButton>());
        group->SetToggleBtns(buttons);
        engine::GameObject* object = engine::GameObject::Create("MapSelection");
        object->SetActive(false);
        auto* page = object->AddComponent<MapSelection>();
        page->modeButtonGroup = group;
        engine::GameObject* labelObject = engine::GameObject::Create("lblTeamMode");
        labelObject->AddComponent<ui::TextMesh>();
        label = labelObject->AddComponent<LabelLocalizationAgent>();
        page->teamBattleModeLabelLocalizationAgents = {label};
        object->SetActive(true);
        return page;
    }
    engine::GameObject* Button(int index) const { return group->ToggleBtns()[index]->gameObject(); }

    ui::ToggleButtonGroup* group = nullptr;
    LabelLocalizationAgent* label = nullptr;
    int modeChanges = 0;
};

TEST_F(MapSelectionModesTest, EveryAllowedModeHasItsButton) {
    GameData::gameModes = std::vector<Mode>{Mode::Deathmatch, Mode::Team};
    Make();
    EXPECT_TRUE(Button(0)->activeSelf());
    EXPECT_TRUE(Button(1)->activeSelf());
    EXPECT_TRUE(group->gameObject()->activeSelf());
    EXPECT_EQ(label->key, "lblTeamMode");
}

TEST_F(MapSelectionModesTest, OneAllowedModeHidesTheGroup) {
    GameData::gameModes = std::vector<Mode>{Mode::Deathmatch};
    Make();
    // activeSelf is the object's own flag, so the allowed mode's button still reads true although
    // the group is hidden.
    EXPECT_TRUE(Button(0)->activeSelf());
    EXPECT_FALSE(Button(1)->activeSelf());
    EXPECT_FALSE(group->gameObject()->activeSelf());
}

TEST_F(MapSelectionModesTest, APressSetsTheModeOnlyWhenItChangesIt) {
    GameData::gameModes = std::vector<Mode>{Mode::Deathmatch, Mode::Team};
    GameData::SetMode(Mode::Deathmatch);
    Make();
    // Setting the mode and building the page may already have raised the event, so counting starts
    // here.
    modeChanges = 0;
    // Deathmatch is the current mode already, so selecting its button must not raise a change.
    group->SetSelectedIndex(0);
    EXPECT_EQ(modeChanges, 0);
    group->SetSelectedIndex(1);
    EXPECT_EQ(GameData::Mode(), Mode::Team);
    EXPECT_EQ(modeChanges, 1);
    GameData::SetMode(Mode::Deathmatch);  // from elsewhere: the buttons follow
    // The selection went from 1 back to 0 without a press, so the page follows the mode in this
    // direction too.
    EXPECT_EQ(group->SelectedIndex(), 0);
}

}  // namespace
