// The gold rush on the master with a scripted peer: stakes capped at 90, the leader named at the
// first stake and never the master's own player, refused stakes, the own leader paid once at its
// time-out with every pot reset, and nothing while the rule is off.
#include "src/battle/gold_rush.h"

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/net/network.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/hud/indicators/tank_indicator.h"
#include "src/hud/indicators/tank_indicators.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

class GoldRushTest : public kr_test::VehicleTest {
protected:
    GoldRushTest() {
        Join(false);
        GoldRush::ActivateForBattle();
        Dispatcher::Subscribe(EventId::GoldAcquired, {this, &GoldRushTest::OnGold}, 3);
    }
    // Every client applies the room's properties, as the battle's property handler does.
    void Apply() {
        // A stake or a new leader goes out as a room property, and a frame has to pass before it
        // can be read back.
        Run(0.1);
        const net::Hashtable& properties = net::Network::CurrentRoom()->CustomProperties;
        // A key that is absent leaves the current value alone, as when no stake was accepted.
        if (const net::Value* stake = properties.Find("stake")) GoldRush::SetTotalStake(stake->AsInt());
        if (const net::Value* leader = properties.Find("goldLeader")) GoldRush::SetLeader(leader->AsInt());
    }
    // The total is up to date only after Apply, so tests stake through this helper.
    void Stake(std::int32_t stake) {
        GoldRush::PlayerStake(stake);
        Apply();
    }
    static void Score(std::int32_t playerId, std::int32_t score, std::int32_t kills = 0, std::int32_t deaths = 0) {
        auto row = std::make_shared<PlayerStat>();
        row->playerId = playerId;
        row->score = score;
        row->kills = kills;
        row->deaths = deaths;
        // Replaces any earlier row of the same player.
        BattleState::GameStat[playerId] = row;
    }
    // The cast is unchecked and relies on GoldAcquired carrying a single integer, the amount paid.
    void OnGold(EventId /*id*/, EventInfo* info) { gold.push_back(static_cast<EventInfo_I*>(info)->int1); }

    std::vector<std::int32_t> gold;
};

TEST_F(GoldRushTest, StakesOfSixtyAndSixtyMakeNinetyAndTheFirstNamesTheLeader) {
    Spawn(battle->myPlayerId);
    kr_test::TestVehicle* leader = Spawn(peer->Actor(), 0, "", peer->Actor());
    engine::GameObject* markers = engine::GameObject::Create("Markers");
    // Inactive until the prefab is assigned, since the component needs it for AddIndicator.
    markers->SetActive(false);
    markers->AddComponent<TankIndicators>()->tankIndicatorPrefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(
        engine::Resources::FromText(R"({"objects": [{"name": "Marker", "components": [{"type": "TankIndicator"}]}]})",
                                    typeid(engine::ObjectTemplate), "marker"));
    markers->SetActive(true);
    TankIndicators::AddIndicator(*leader);
    // The own player has the higher score, 500 against 100, yet the peer must be named leader.
    Score(battle->myPlayerId, 500);
    Score(peer->Actor(), 100);
    Stake(60);
    EXPECT_EQ(GoldRush::TotalStake(), 60);
    EXPECT_EQ(GoldRush::Leader(), peer->Actor());
    // Player 901 now has the best score, but the leader was fixed by the first stake and does not
    // change with the second.
    Score(901, 900);
    // 60 and 60 would make 120; the pot stops at 90.
    Stake(60);
    EXPECT_EQ(GoldRush::TotalStake(), 90);
    EXPECT_EQ(GoldRush::Leader(), peer->Actor());
    EXPECT_EQ(TankIndicators::GetIndicator(peer->Actor())->Award(), 90);  // the leader's pot mark
}

TEST_F(GoldRushTest, AloneWithABotTheBotLeads) {
    Spawn(battle->myPlayerId);
    SpawnBot(901);
    Score(battle->myPlayerId, 500);
    // Even a score of 0 is enough, because the only other candidate is the master's own player.
    Score(901, 0);
    Stake(2);
    EXPECT_EQ(GoldRush::TotalStake(), 2);
    EXPECT_EQ(GoldRush::Leader(), 901);
}

TEST_F(GoldRushTest, EqualScoresGoToMoreKillsThenFewerDeaths) {
    // The own 900 is passed over and the other three tie at 100. Player 5 drops out with 2 kills
    // against 3, and 7 beats 6 with 1 death against 9.
    Score(battle->myPlayerId, 900);
    Score(5, 100, 2, 3);
    Score(6, 100, 3, 9);
    Score(7, 100, 3, 1);
    EXPECT_EQ(GoldRush::FindLeader(BattleState::GameStat), 7);
}

TEST_F(GoldRushTest, AStakeOutOfRangeOrWithOneVehicleIsDropped) {
    Spawn(battle->myPlayerId);
    // A stake of 5 is within range, so it is dropped only because there is a single vehicle.
    Stake(5);
    EXPECT_EQ(GoldRush::TotalStake(), 0);
    Spawn(peer->Actor(), 0, "", peer->Actor());
    // With two vehicles present only the range can refuse these. 91 is dropped whole rather than
    // cut to 90, unlike a sum that passes the cap.
    for (std::int32_t stake : {-30, 0, 91}) Stake(stake);
    EXPECT_EQ(GoldRush::TotalStake(), 0);
}

TEST_F(GoldRushTest, TheOwnLeaderAllowedToWinIsPaidOnceAndEveryPotResets) {
    Spawn(battle->myPlayerId);
    Spawn(peer->Actor(), 0, "", peer->Actor());
    Stake(40);
    // The stake named the peer as leader, so the own player is put in its place by hand, and
    // permission to win is given separately.
    GoldRush::SetLeader(battle->myPlayerId);
    GoldRush::SetAwardPermission(true);
    EventInfo_I ended(battle->myPlayerId);
    Dispatcher::SendLocalEvent(EventId::TankOutOfTime, &ended);
    // Brings the reset pot and leader back from the room before the same time-out is sent again;
    // the second one must pay nothing, leaving a single 40.
    Apply();
    Dispatcher::SendLocalEvent(EventId::TankOutOfTime, &ended);
    EXPECT_EQ(gold, std::vector<std::int32_t>{40});
    EXPECT_EQ(GoldRush::TotalStake(), 0);
    EXPECT_EQ(GoldRush::Leader(), 0);
    EXPECT_FALSE(GoldRush::AwardPermission());
}

TEST_F(GoldRushTest, WithTheRuleOffNothingIsStakedAndReadsGiveNothing) {
    Spawn(battle->myPlayerId);
    Spawn(peer->Actor(), 0, "", peer->Actor());
    // Values are planted first, so the zeros read below come from the rule being off and not from
    // a pot that was empty anyway.
    GoldRush::Instance()->currentStake = 30;
    GoldRush::Instance()->leader = 2;
    GoldRush::Disactivate();
    // Two vehicles and a stake in range would be accepted with the rule on; here not even the room
    // property is written.
    Stake(20);
    EXPECT_EQ(GoldRush::TotalStake(), 0);
    EXPECT_EQ(GoldRush::Leader(), 0);
    EXPECT_FALSE(GoldRush::AwardPermission());
    EXPECT_EQ(net::Network::CurrentRoom()->CustomProperties.Find("stake"), nullptr);
}

}  // namespace
