// The super-weapon tutorial's conditions: a super weapon owned or affordable from level 2, and
// the battle entry that marks the tutorial once one is owned; and the profile's progress read
// from a malformed "CompletedTutorials".
#include <gtest/gtest.h>

#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/tutorials/hangar/go_to_super_weapon_tutorial.h"
#include "tests/tutorials/hangar/hangar_tutorial_fixture.h"

namespace {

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
    static void Own(int count) {
        ProfileInfo::consumableInventory[20] =
            std::make_shared<ConsumableProfileData>(Json{{"id", "20"}, {"count", std::to_string(count)}, {"deathTime", "0"}});
    }
};

TEST_F(SuperWeaponConditionsTest, AffordableFromLevelTwoOnlyUnlessOneIsOwned) {
    ProfileInfo::silver = 1000;
    const struct {
        int level;
        int owned;
        bool on;
    } cases[] = {{1, 0, false}, {2, 0, true}, {1, 1, true}};
    for (const auto& c : cases) {
        GoToSuperWeaponTutorial::hasSuperWeaponBought = false;
        ProfileInfo::level = c.level;
        Own(c.owned);
        EXPECT_EQ(GoToSuperWeaponTutorial::CheckIfEnoughMoney(), c.on) << c.level << " " << c.owned;
    }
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
    EXPECT_TRUE(GoToSuperWeaponTutorial::HasSuperWeaponBought());
    Own(0);
    EXPECT_TRUE(GoToSuperWeaponTutorial::HasSuperWeaponBought()) << "once seen it stays";
    step->WentToBattle(EventId::WentToBattle, nullptr);
    EXPECT_TRUE(ProfileInfo::accomplishedTutorials[Tutorials::buySuperWeapons]);
    EXPECT_EQ(server.saves, 1);
    EXPECT_TRUE(Events(EventId::TutorialCompleted).empty());
}

TEST_F(SuperWeaponConditionsTest, AMalformedCompletedTutorialsKeepsTheSequence) {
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
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.name;
    }
    const Json good{{"battleTutorial", true}, {"enterName", true}, {"goToBattle", true}, {"vehicleUpgrade", true}};
    ProfileInfo::LoadTutorials(&good);
    EXPECT_EQ(ProfileInfo::TutorialIndex(), 4);
}

}  // namespace
