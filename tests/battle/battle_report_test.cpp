// A whole battle reported to the in-process devserver: the own vehicle and a scripted peer's in the
// test room, damage, a kill and the end by time in driven time; the battle flow's statistics reach
// the battle report through the real `BattleReportLink`.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/web/web_service.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_report_link.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/score_counter.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/hud/table/stat_table.h"
#include "src/server/battle_server.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/server/support/server_fixture.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tools/devserver/battle_routes.h"

namespace {

using kr_test::TestVehicle;
using Batch = devserver::BattleRoutes::Batch;

// Puts the statistics, the score table and the connect manager of a battle beside the vehicles.
// Dispatcher events sent by the test change the counters, the link hands these to the BattleServer
// component, and the batches recorded by the devserver are read back at the end.
class BattleReportTest : public kr_test::VehicleTest, public kr_test::DevServerClient {
protected:
    // The order of the base classes matters: the runtime and the data directory belong to
    // VehicleTest, which is constructed first, so they exist when they are passed to
    // DevServerClient.
    BattleReportTest() : DevServerClient(runtime, dataDir.Path()) {
        SetMode(static_cast<std::int32_t>(GameData::GameMode::Deathmatch));
        report = manager->gameObject()->GetComponent<Http::BattleServer>();
        // The link is a member, so it stays installed for the whole test and goes with the
        // fixture.
        link.Install();
        engine::GameObject* scene = engine::GameObject::Create("Scene");
        scene->AddComponent<BattleStatisticsManager>();
        engine::GameObject::Create("StatTable")->AddComponent<StatTable>();
        scene->AddComponent<ScoreCounter>();
        scene->AddComponent<BattleConnectManager>();
        BattleStatisticsManager::ResetBattleStats();
    }
    // The server is stopped while the runtime and the scene of the vehicle fixture are still
    // there; the base teardown comes after it.
    void TearDown() override {
        StopServer();
        VehicleTest::TearDown();
    }

    // Frames of 0.1 s of battle, the room clock and the web transfers moving along.
    void Battle(double seconds) {
        // Repeated additions of 0.1 are not exact. The tolerance of 1e-9 keeps a sum that lands
        // just under the end from running one frame too many, so Battle(5.0) runs 50 frames.
        for (const double end = now + seconds; now < end - 1e-9;) {
            now += 0.1;
            web::WebService::Poll(1);
            runtime.RunFrame(0.1f);
        }
    }
    // Spawns a vehicle and enters its row in GameStat. The profile id is 1000 plus the player id,
    // so player 2 has profile 1002; this lets the checks below tell that the report names players
    // by profile and not by their number in the room.
    TestVehicle* Participant(std::int32_t playerId, std::int32_t actor) {
        TestVehicle* vehicle = Spawn(playerId, 0, {}, actor);
        vehicle->statistics->playerId = playerId;
        vehicle->data->profileId = 1000 + playerId;
        BattleState::GameStat[playerId] = vehicle->statistics;
        return vehicle;
    }
    // The payload is positional: victim, damage, attacker, shell kind, hits and position. Each
    // call stands for one hit.
    static void Damage(std::int32_t victim, std::int32_t damage, std::int32_t attacker) {
        EventInfo_U taken({victim, damage, attacker, std::int32_t{0}, std::int32_t{1}, engine::Vector3{}});
        Dispatcher::SendLocalEvent(EventId::TankTakesDamage, &taken);
    }

    Http::BattleServer* report = nullptr;
    BattleReportLink link;
};

TEST_F(BattleReportTest, AWholeBattleReachesTheGameServer) {
    StartServer();
    Join(false);
    const std::int32_t ownId = battle->myPlayerId;
    TestVehicle* mine = Participant(ownId, 0);
    TestVehicle* theirs = Participant(peer->Actor(), peer->Actor());
    // The three drives below last 5 + 20 + 21 = 46 s, so the end by time at 45 s falls into the
    // last of them.
    battle->battleDuration = 45.0f;

    // The own spawn starts the clocks once the start is accepted.
    ASSERT_TRUE(StartReportedBattle(*report));
    MakeMine(mine);
    battle->playerInBattle = true;
    Dispatcher::SendLocalEvent(EventId::TankJoinedBattle);

    Battle(5.0);
    for (int shot = 0; shot < 3; ++shot) {
        EventInfo_I usual(0);
        Dispatcher::SendLocalEvent(EventId::MyTankShots, &usual);
    }
    // Two hits on the peer give 30 + 25 = 55 damage dealt, and one hit back gives 40 taken. The
    // end event has to show these sums, along with 2 hits out of the 3 shots above.
    Damage(theirs->data->playerId, 30, ownId);
    Damage(theirs->data->playerId, 25, ownId);
    Damage(ownId, 40, theirs->data->playerId);
    // The victim comes first and the attacker second. The own death further down swaps the two.
    EventInfo_III kill(theirs->data->playerId, ownId, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &kill);
    Battle(20.0);
    EventInfo_III death(ownId, theirs->data->playerId, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &death);
    Battle(21.0);
    EXPECT_TRUE(BattleController::IsBattleFinished());
    EXPECT_EQ(mine->Statistics()->kills, 1);
    // The end event still has to travel to the devserver after the battle is over, so the frames
    // go on until it has been recorded there.
    ASSERT_TRUE(Pump([&] { return !BattleEvents("/battle/end").empty(); }, 1000));

    EXPECT_EQ(server->battle().Starts().size(), 1u);
    const std::vector<Batch> batches = server->battle().Batches();
    ASSERT_EQ(batches.size(), 3u) << "two batches of the running battle, 20 s apart, and the end";
    // The kill after 5 s shares the first batch with the begin event, while the death after 25 s
    // is alone in the second one.
    ASSERT_EQ(batches[0].events.size(), 2u) << "the start of the clocks and the kill";
    EXPECT_EQ(batches[0].events[0]["path"], "/battle/begin");
    ASSERT_EQ(batches[1].events.size(), 1u);
    EXPECT_EQ(batches[1].events[0]["path"], "/battle/death");
    EXPECT_EQ(batches[1].events[0]["killerId"], 1000 + theirs->data->playerId);
    EXPECT_EQ(BattleEvents("/battle/kill").size(), 1u);
    EXPECT_EQ(BattleEvents("/battle/kill")[0]["victimId"], 1000 + theirs->data->playerId);
    // The call to at(0) throws if there is no end event, so the fields below are read from an
    // event that exists.
    const auto end = BattleEvents("/battle/end").at(0);
    EXPECT_EQ(end["place"], 1);
    EXPECT_EQ(end["isProperBattleEnd"], 1);
    EXPECT_EQ(end["isNetDisconnect"], 0);
    EXPECT_EQ(end["disconnectCause"], "NormalDisconnectForUserRequest");
    EXPECT_EQ(end["stats"]["shoots"], 3);
    EXPECT_EQ(end["stats"]["hits"], 2);
    EXPECT_EQ(end["stats"]["givenDamage"], 55);
    EXPECT_EQ(end["stats"]["takenDamage"], 40);
    EXPECT_EQ(end["stats"]["takenHits"], 1);
    EXPECT_EQ(BattleStatisticsManager::BattleStats()["Frags"], 1) << "taken from the own row when the room is left";
    EXPECT_EQ(BattleStatisticsManager::BattleStats()["Deaths"], 1);
    // A lower bound one second under the 45 s duration, so the check does not depend on the exact
    // frame in which the clocks start and stop.
    EXPECT_GE(BattleStatisticsManager::BattleStats()["PlayedTime"], 44);
    EXPECT_EQ(BattleEvents("/battle/kill")[0]["stats"]["shoots"], 3) << "every event carries the statistics";
}

}  // namespace
