/*
 * Follows battle counters in both directions between the vehicles and the network properties.
 * KillInto, DeathInto and ScoreInto write the new totals of the own vehicle into the local
 * player's properties, and those of a bot into the room's, with the bot's id in the key. The way
 * back goes through BattleController::OnPlayerPropertiesChanged, which updates the statistics row
 * and adds the score's change to the static team totals. The scripted peer records what the other
 * client gets to see.
 */
#include "src/battle/score_counter.h"

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/network.h"
#include "platform/net/room.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;
using Mode = GameData::GameMode;

// This client is the master (it runs the bots); the peer is the second client of the room.
class ScoreCounterTest : public kr_test::VehicleTest {
protected:
    ScoreCounterTest() {
        SetMode(static_cast<std::int32_t>(Mode::Deathmatch));
        Join(false);
        engine::GameObject::Create("Scores")->AddComponent<ScoreCounter>();
        me = net::Network::LocalPlayer().ActorNumber;
        // Spawned but not yet made the client's own vehicle; the tests call MakeMine at the point
        // where they need it.
        mine = Spawn(me, 0);
        bot = SpawnBot(905, 0);
        theirs = Spawn(peer->Actor(), 1, {}, peer->Actor());
        Dispatcher::Subscribe(EventId::TeamScoreChanged,
                              Dispatcher::EventSubscribeHandler([this](EventId, EventInfo*) { ++teamScoreEvents; }),
                              Dispatcher::NORMAL_PRIORITY);
        // Done last, so that PeerSaw lists what a test wrote and not the traffic of joining and
        // spawning.
        peer->ClearReceived();
    }

    // The changed values the peer was told of, as "actor key=value" or "room key=value".
    std::vector<std::string> PeerSaw() const {
        std::vector<std::string> seen;
        // Keeps the order of arrival and passes over deliveries of other kinds, so a test can
        // compare the whole list at once.
        for (const net::Delivery& delivery : peer->Received()) {
            if (const auto* player = std::get_if<net::PlayerPropertiesMessage>(&delivery)) {
                for (const auto& [key, value] : player->Changed) {
                    seen.push_back(std::to_string(player->Actor) + " " + key + "=" + std::to_string(value.AsInt()));
                }
            } else if (const auto* room = std::get_if<net::RoomPropertiesMessage>(&delivery)) {
                for (const auto& [key, value] : room->Changed) {
                    seen.push_back("room " + key + "=" + std::to_string(value.AsInt()));
                }
            }
        }
        return seen;
    }
    static std::int32_t Mine(const std::string& key) {
        const net::Value* value = net::Network::LocalPlayer().CustomProperties.Find(key);
        // A missing key gives -1, which cannot be mistaken for a counter that was written as 0.
        return value != nullptr ? value->AsInt(-1) : -1;
    }
    static std::int32_t Room(const std::string& key) {
        const net::Value* value = net::Network::CurrentRoom()->CustomProperties.Find(key);
        return value != nullptr ? value->AsInt(-1) : -1;
    }

    std::int32_t me = 0;
    TestVehicle* mine = nullptr;
    TestVehicle* bot = nullptr;
    TestVehicle* theirs = nullptr;
    int teamScoreEvents = 0;
};

TEST_F(ScoreCounterTest, TheOwnerWritesItsCountersOnceAndBothClientsSeeThem) {
    MakeMine(mine);
    // A row that does not start at zero shows that the total is sent and not the change: 2 + 1
    // goes out as kl=3.
    mine->Statistics()->kills = 2;
    ScoreCounter::KillInto(*mine, 1);
    ScoreCounter::ScoreInto(*mine, 40);
    ScoreCounter::DeathInto(*bot, 1);
    ScoreCounter::KillInto(*bot, 1);
    ScoreCounter::ScoreInto(*bot, 25);
    // These two calls must leave no trace: the owner of that vehicle writes its counters, or they
    // would be counted by both clients.
    ScoreCounter::KillInto(*theirs, 1);
    ScoreCounter::ScoreInto(*theirs, 10);
    EXPECT_EQ(mine->Statistics()->kills, 2) << "the row waits for the report";
    // The peer gets the writes only when time runs, so its list is read after this.
    Run(0.1);

    const std::string actor = std::to_string(me);
    EXPECT_EQ(PeerSaw(), (std::vector<std::string>{actor + " kl=3", actor + " sc=40", "room btdt905=1",
                                                   "room btkl905=1", "room btsc905=25"}));
    EXPECT_EQ(Mine("kl"), 3);
    EXPECT_EQ(Mine("sc"), 40);
    EXPECT_EQ(Room("btkl905"), 1);
    EXPECT_EQ(Room("btsc905"), 25);
    EXPECT_EQ(net::Network::FindPlayer(peer->Actor())->CustomProperties.Find("kl"), nullptr)
        << "a vehicle this client does not own gets nothing";
}

TEST_F(ScoreCounterTest, NothingIsWrittenInUnknownModeForZeroOrBeforeTheOwnVehicle) {
    // No own vehicle is set yet, and that silences the bot's counters as well as the vehicle's
    // own.
    ScoreCounter::ScoreInto(*mine, 40);
    ScoreCounter::ScoreInto(*bot, 40);
    MakeMine(mine);
    ScoreCounter::ScoreInto(*mine, 0);
    SetMode(static_cast<std::int32_t>(Mode::Unknown));
    ScoreCounter::KillInto(*mine, 1);
    ScoreCounter::DeathInto(*bot, 1);
    ScoreCounter::ScoreInto(*mine, 5);
    Run(0.1);
    EXPECT_TRUE(PeerSaw().empty());
    EXPECT_EQ(ScoreCounter::FriendTeamScore, 0);
    EXPECT_EQ(ScoreCounter::EnemyTeamScore, 0);
}

TEST_F(ScoreCounterTest, ReportedScoresAddTheirChangeToTheTeamTotals) {
    SetMode(static_cast<std::int32_t>(Mode::Team));
    MakeMine(mine);
    theirs->Statistics()->teamId = 1;
    // The bot already has 10, so a reported 30 adds 30 - 10 = 20 to its team. Adding the reported
    // value itself would count the first 10 twice.
    bot->Statistics()->score = 10;
    BattleController::OnPlayerPropertiesChanged(905, {{"sc", 30}});
    EXPECT_EQ(ScoreCounter::FriendTeamScore, 20);
    EXPECT_EQ(bot->Statistics()->score, 30);
    BattleController::OnPlayerPropertiesChanged(theirs->data->playerId, {{"sc", 15}});
    EXPECT_EQ(ScoreCounter::EnemyTeamScore, 15) << "a fresh row adds the whole value";
    EXPECT_EQ(teamScoreEvents, 2);

    SetMode(static_cast<std::int32_t>(Mode::Deathmatch));
    // The reported score still rises from 30 to 50, but in this mode the change goes into no total
    // and sends no event.
    BattleController::OnPlayerPropertiesChanged(905, {{"sc", 50}});
    EXPECT_EQ(ScoreCounter::FriendTeamScore, 20) << "no totals in deathmatch";
    EXPECT_EQ(teamScoreEvents, 2);

    // The totals are static and outlive a scene, so a new ScoreCounter has to clear them; the
    // enemy total was 15 until here.
    engine::GameObject::Create("NextBattle")->AddComponent<ScoreCounter>();
    EXPECT_EQ(ScoreCounter::EnemyTeamScore, 0) << "the next battle scene starts again";
}

}  // namespace
