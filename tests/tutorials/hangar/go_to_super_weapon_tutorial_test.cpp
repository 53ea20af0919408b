// The super-weapon tutorial's conditions: a super weapon owned or affordable from level 2, the
// hint shown by page and tab, and the battle entry that marks the tutorial once one is owned; and
// the profile's progress read from a malformed "CompletedTutorials".
#include <gtest/gtest.h>

#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/hangar/consumables_page.h"
#include "src/tutorials/hangar/go_to_super_weapon_tutorial.h"
#include "tests/tutorials/hangar/hangar_tutorial_fixture.h"

namespace {

// Checks the super-weapon tutorial against a catalogue holding one super weapon, id 20 at 300
// silver, while `Own` sets how many the profile has. The static conditions are asked directly, and
// the hint object is driven by page changes, tab changes and events. All of them share the static
// `hasSuperWeaponBought`, which stays true once a weapon was seen, so a test that expects "not
// owned" has to clear it first. The last test leaves the weapon aside and feeds the profile's
// progress loader.
class SuperWeaponConditionsTest : public kr_test::HangarTutorialTest {
protected:
    SuperWeaponConditionsTest() {
        GameData::SetCurrentGame(Game::Vyndral);
        auto weapon = std::make_shared<ConsumableInfo>(Json{{"id", 20}});
        weapon->id = 20;
        weapon->isSuperWeapon = true;
        weapon->price = SimplePrice{300, ProfileInfo::PriceCurrency::Silver};
        GameData::consumableInfos = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
        GameData::consumableInfos->emplace_back(20, weapon);
        log.Clear();
    }
    // A count of 0 still leaves an entry in the inventory, so "none owned" is tested as a zero
    // count and not as a missing record.
    static void Own(int count) {
        ProfileInfo::consumableInventory[20] =
            std::make_shared<ConsumableProfileData>(Json{{"id", "20"}, {"count", std::to_string(count)}, {"deathTime", "0"}});
    }
};

TEST_F(SuperWeaponConditionsTest, AffordableFromLevelTwoOnlyUnlessOneIsOwned) {
    // 1000 silver covers the price of 300 in each row, so level and ownership alone decide.
    ProfileInfo::silver = 1000;
    const struct {
        int level;
        int owned;
        bool on;
    } cases[] = {{1, 0, false}, {2, 0, true}, {1, 1, true}};
    for (const auto& c : cases) {
        // Cleared per row, since a weapon seen in one row would otherwise answer for the next.
        GoToSuperWeaponTutorial::hasSuperWeaponBought = false;
        ProfileInfo::level = c.level;
        Own(c.owned);
        EXPECT_EQ(GoToSuperWeaponTutorial::CheckIfEnoughMoney(), c.on) << c.level << " " << c.owned;
    }
    // Level 5 is high enough and nothing is owned, so 100 silver against a price of 300 is what
    // refuses it.
    ProfileInfo::silver = 100;
    ProfileInfo::level = 5;
    Own(0);
    GoToSuperWeaponTutorial::hasSuperWeaponBought = false;
    EXPECT_FALSE(GoToSuperWeaponTutorial::CheckIfEnoughMoney()) << "too dear";
}

TEST_F(SuperWeaponConditionsTest, AnOwnedWeaponIsRememberedAndMarksTheTutorialAtTheBattleEntry) {
    auto* step = engine::GameObject::Create("WrapperSuperWeapon")->AddComponent<GoToSuperWeaponTutorial>();
    step->WentToBattle(EventId::WentToBattle, nullptr);
    EXPECT_FALSE(ProfileInfo::accomplishedTutorials[Tutorials::buySuperWeapons]) << "nothing owned yet";
    Own(1);
    // This call, made while the count is 1, sets the lasting flag. The count is 0 again at the
    // second battle entry, so the mark made there rests on the flag.
    EXPECT_TRUE(GoToSuperWeaponTutorial::HasSuperWeaponBought());
    Own(0);
    EXPECT_TRUE(GoToSuperWeaponTutorial::HasSuperWeaponBought()) << "once seen it stays";
    step->WentToBattle(EventId::WentToBattle, nullptr);
    EXPECT_TRUE(ProfileInfo::accomplishedTutorials[Tutorials::buySuperWeapons]);
    // One save over both entries: the first, with nothing owned, posts none.
    EXPECT_EQ(server.saves, 1);
    EXPECT_TRUE(Events(EventId::TutorialCompleted).empty());
}

TEST_F(SuperWeaponConditionsTest, TheHintFollowsThePageAndTheTabAndAnOwnedWeaponShowsTheLast) {
    ProfileInfo::level = 2;
    ProfileInfo::silver = 1000;
    Own(0);
    GoToSuperWeaponTutorial::hasSuperWeaponBought = false;
    OpenPager();
    // The consumables page with its three tabs, made before the hint as in the hangar.
    engine::GameObject* pageObject = engine::GameObject::Create("ConsumablesPageObject");
    // Kept inactive so that the page wakes with its wrapper child and `tabs` in place.
    pageObject->SetActive(false);
    engine::GameObject::Create("Wrapper")->transform()->SetParent(pageObject->transform(), false);
    auto* tabs = engine::GameObject::Create("Tabs")->AddComponent<ui::ToggleButtonGroup>();
    std::vector<ui::ToggleButton*> buttons;
    // The order gives the tab indices used below: 0 is the consumables tab, 2 the super weapons.
    for (const char* name : {"tabConsumables", "tabKits", "tabSuperWeapons"}) {
        buttons.push_back(engine::GameObject::Create(name)->AddComponent<ui::ToggleButton>());
    }
    tabs->SetToggleBtns(buttons);
    pageObject->AddComponent<ConsumablesPage>()->tabs = tabs;
    pageObject->SetActive(true);
    ASSERT_NE(ConsumablesPage::Instance(), nullptr);

    engine::GameObject* wrapper = engine::GameObject::Create("WrapperSuperWeapon");
    wrapper->SetActive(false);
    auto* hint = wrapper->AddComponent<GoToSuperWeaponTutorial>();
    // The steps are created active, so the hint has to switch off all but one; left alone, they
    // would make `shown` return -2.
    for (int i = 0; i < 5; ++i) hint->tutorSteps.emplace_back(engine::GameObject::Create("Step" + std::to_string(i)));
    wrapper->SetActive(true);
    const auto shown = [hint] {
        int step = -1;
        for (std::size_t i = 0; i < hint->tutorSteps.size(); ++i) {
            // With steps 0 and 2 active, `step` goes from -1 to 0 and then to -2, and a further
            // active step keeps it at -2.
            if (hint->tutorSteps[i]->activeSelf()) step = step == -1 ? static_cast<int>(i) : -2;
        }
        return step;  // -2 when more than one shows
    };
    EXPECT_TRUE(wrapper->activeSelf());
    EXPECT_EQ(shown(), 0) << "the main menu's hint";
    ShowPage("ConsumablesPage");
    EXPECT_EQ(shown(), 2);
    tabs->SetSelectedIndex(2);
    EXPECT_EQ(shown(), 3) << "the super-weapons tab";
    tabs->SetSelectedIndex(0);
    EXPECT_EQ(shown(), 2);
    // Tab 0 is still selected, which gave hint 2 a moment ago, so hint 4 shows that ownership goes
    // before the tab.
    Own(1);
    Dispatcher::SendLocalEvent(EventId::ConsumableBought);
    EXPECT_EQ(shown(), 4) << "owned: the last hint";
    ShowPage("EnterName");
    EXPECT_EQ(shown(), -1) << "no hint elsewhere";
    ShowPage("MapSelection");
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(hint->arrowClone) << "no map list to point into";
}

TEST_F(SuperWeaponConditionsTest, AMalformedCompletedTutorialsKeepsTheSequence) {
    // The first three tutorials are done, so the index is 3 and a rejected record has to leave it
    // there.
    SetDone(3);
    const struct {
        const char* name;
        Json value;
    } cases[] = {{"no object", Json::array({true, true})},
                 {"a non-bool", Json{{"battleTutorial", true}, {"enterName", "yes"}, {"goToBattle", true},
                                     {"vehicleUpgrade", 1}, {"buyCamouflage", false}, {"buyVehicle", false},
                                     {"buySuperWeapons", false}}}};
    for (const auto& c : cases) {
        log.Clear();
        ProfileInfo::LoadTutorials(&c.value);
        EXPECT_EQ(ProfileInfo::TutorialIndex(), 3) << c.name;
        // The second record has two values that are no bools, yet one error is logged: the record
        // is refused as a whole, not field by field.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.name;
    }
    // Four leading tutorials are done and the other three names are left out; the index moves to
    // 4, so this record is taken.
    const Json good{{"battleTutorial", true}, {"enterName", true}, {"goToBattle", true}, {"vehicleUpgrade", true}};
    ProfileInfo::LoadTutorials(&good);
    EXPECT_EQ(ProfileInfo::TutorialIndex(), 4);
}

}  // namespace
