// Bonuses taken by the own vehicle, a bot on the master and a copy; the gold-rush lead.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/net/room.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

using kr_test::TestVehicle;

// Each test acts on a vehicle of the local player, with its id entered as the battle's own. The
// battle and the HUD are fakes in links, so results are read back from their fields, while the
// reward events are gathered in seen.
class VehicleBonusesTest : public kr_test::VehicleTest {
protected:
    // The room is joined before the spawn because the vehicle is created for the local player's
    // actor number. The tutorial is marked as accomplished first.
    void SetUp() override {
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        Join(false);
        mine = Spawn(net::Network::LocalPlayer().ActorNumber);
        battle->myPlayerId = mine->data->playerId;
        mine->m_isInitialized = true;
        net::Network::RegisterView(mine->NetView());
        // The four reward events carry an EventInfo_I, and its int1 is the amount noted.
        // Twenty-five gold is kept as "GoldAcquired 25".
        for (const EventId id : {EventId::GoldAcquired, EventId::SilverAcquired, EventId::ExperienceAcquired,
                                 EventId::FuelAcquired}) {
            Dispatcher::Subscribe(id, Dispatcher::EventSubscribeHandler([this](EventId event, EventInfo* info) {
                                      seen.push_back(EnumNames::Name(event) + " " +
                                                     std::to_string(dynamic_cast<EventInfo_I*>(info)->int1));
                                  }),
                                  3);
        }
    }
    // Gives null when the room holds no such key, which the last test uses to show that no gold
    // leader was written.
    const net::Value* RoomProperty(std::string_view key) const {
        return net::Network::CurrentRoom()->CustomProperties.Find(key);
    }

    kr_test::VehicleLinksFake links;
    TestVehicle* mine = nullptr;
    // Entries stand in order of arrival, so comparing the whole list checks order, amounts and the
    // absence of extra events.
    std::vector<std::string> seen;
};

TEST_F(VehicleBonusesTest, TheOwnVehicleTakesEachRewardReportsAndNotifies) {
    // The balances lie in static profile data, so the test compares against the values found at
    // the start and not against fixed totals.
    const std::int32_t gold = ProfileInfo::GetMoneyValue(ProfileInfo::PriceCurrency::Gold);
    const std::int32_t silver = ProfileInfo::GetMoneyValue(ProfileInfo::PriceCurrency::Silver);
    mine->SetArmor(30);
    mine->TakeBonus(BonusType::Gold, 25);
    mine->TakeBonus(BonusType::Silver, 300);
    mine->TakeBonus(BonusType::Experience, 40);
    mine->TakeBonus(BonusType::Fuel, 9);
    mine->TakeBonus(BonusType::Health, 0);
    mine->TakeBonus(BonusType::Reload, 0);
    Run(0.1);
    EXPECT_EQ(ProfileInfo::GetMoneyValue(ProfileInfo::PriceCurrency::Gold), gold + 25);
    EXPECT_EQ(ProfileInfo::GetMoneyValue(ProfileInfo::PriceCurrency::Silver), silver + 300);
    // Experience goes to the battle's score, where gold and silver change the profile's balances.
    EXPECT_EQ(links.battle.scored, 40);
    // Health was passed with an amount of 0 and still fills the armour from 30 to 100, so the
    // amount plays no part here.
    EXPECT_EQ(mine->Armor(), 100);
    EXPECT_EQ(net::Network::LocalPlayer().CustomProperties.Find("hl")->AsInt(), 100);
    // Fuel is reported as 1 although 9 was passed. Health and Reload leave no entry, since none of
    // the four events is sent for them.
    EXPECT_EQ(seen, (std::vector<std::string>{"GoldAcquired 25", "SilverAcquired 300", "ExperienceAcquired 40",
                                              "FuelAcquired 1"}));
    EXPECT_EQ(links.hud.loggedBonuses.size(), 6u);
    // The log and the display get different numbers for Reload: 7 is logged and 0 is shown, with 0
    // passed in.
    EXPECT_EQ(links.hud.loggedBonuses.back(), std::make_pair(BonusType::Reload, 7));
    EXPECT_EQ(links.hud.shownBonuses.back(), std::make_pair(BonusType::Reload, 0));
}

// Both vehicles get the same two bonuses from the same low armour, so any difference comes from
// who controls them: the bot is run here on the master, the copy belongs to the peer.
TEST_F(VehicleBonusesTest, ABotTakesNoMoneyACopyTakesNothing) {
    TestVehicle* bot = SpawnBot(905);
    TestVehicle* copy = Spawn(peer->Actor(), 0, "", peer->Actor());
    const std::int32_t gold = ProfileInfo::GetMoneyValue(ProfileInfo::PriceCurrency::Gold);
    bot->SetArmor(10);
    copy->SetArmor(10);
    for (TestVehicle* vehicle : {bot, copy}) {
        vehicle->TakeBonus(BonusType::Gold, 25);
        vehicle->TakeBonus(BonusType::Health, 0);
    }
    Run(0.1);
    EXPECT_EQ(ProfileInfo::GetMoneyValue(ProfileInfo::PriceCurrency::Gold), gold);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(bot->Armor(), 100);
    // A bot's armour is published in the room under "bthl" and its id, here 905, whereas the own
    // vehicle's stands in the player's "hl".
    EXPECT_EQ(RoomProperty("bthl905")->AsInt(), 100);
    EXPECT_EQ(copy->Armor(), 10);
    EXPECT_TRUE(links.hud.loggedBonuses.empty());
    EXPECT_TRUE(links.hud.shownBonuses.empty());
}

TEST_F(VehicleBonusesTest, TheGoldRushLeadProlongsAShortBattleAndRespawnsWithoutHealing) {
    GameData::IsGoldRushEnabled = true;
    GameData::goldRushMinTime = 60.0f;
    links.battle.goldRushStake = 70;
    links.battle.spawn = SpawnPose{{9.0f, 0.0f, 9.0f}, engine::Quaternion::identity()};
    mine->SetArmor(40);
    // With a minimum of 60 seconds, 20 remaining calls for 40 more, and 90 is already enough. The
    // expected 40 therefore comes from the first pass alone.
    for (const std::int32_t remaining : {20, 90}) {
        links.battle.timeRemaining = remaining;
        mine->TakeBonus(BonusType::GoldRush, 5);
    }
    Run(0.1);
    EXPECT_EQ(links.battle.prolongedBy, 40);
    // One call for two bonuses: only the pass that prolonged the battle touches the critical time
    // display, and it switches it off.
    EXPECT_EQ(links.hud.criticalTimeCalls, 1);
    EXPECT_FALSE(links.hud.criticalTimeShown);
    EXPECT_TRUE(links.battle.awardPermission);
    EXPECT_EQ(RoomProperty("goldLeader")->AsInt(), mine->data->playerId);
    // The vehicle is moved to the spawn pose set above, yet its armour stays at 40, so this
    // respawn does not refill it.
    EXPECT_EQ(mine->transform()->position(), (engine::Vector3{9.0f, 0.0f, 9.0f}));
    EXPECT_EQ(mine->Armor(), 40);
    // The number shown is the stake of 70 held by the battle, not the 5 passed with the bonus.
    EXPECT_EQ(links.hud.shownBonuses.back(), std::make_pair(BonusType::GoldRush, 70));
}

TEST_F(VehicleBonusesTest, WithoutTheGoldRushItsBonusIsOnlyReported) {
    GameData::IsGoldRushEnabled = false;
    // Five seconds would be short by the 60 used in the test above, so a prolongation of 0 here is
    // due to the switch being off.
    links.battle.timeRemaining = 5;
    mine->TakeBonus(BonusType::GoldRush, 5);
    Run(0.1);
    EXPECT_EQ(links.battle.prolongedBy, 0);
    EXPECT_EQ(RoomProperty("goldLeader"), nullptr);
    EXPECT_EQ(links.hud.shownBonuses, (std::vector<std::pair<BonusType, std::int32_t>>{{BonusType::GoldRush, 0}}));
}

}  // namespace
