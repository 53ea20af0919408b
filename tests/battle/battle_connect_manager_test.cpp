/*
 * Drives a BattleConnectManager through joins, drops and failed connects, and checks the state it
 * reports and the local events it sends. The fixture brings the client into a peer's room and,
 * where a battle is wanted, gives it an own vehicle; EventLog gathers the events as text until a
 * test takes them. A cut connection then leads to a reconnect that keeps the vehicle's last data,
 * to a trouble disconnect, or to nothing at all, depending on the state before the cut. The tests
 * drive the clock themselves, so retries and time limits are bracketed to a few tenths of a
 * second.
 */
#include "src/battle/battle_connect_manager.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_connection_state.h"
#include "src/battle/battle_controller.h"
#include "src/battle/game_manager.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/net/support/net_recorder.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// The local events the watcher sends, as short lines ("NowImMaster true", "PlayerDisconnected 2").
class EventLog {
public:
    // The subscriptions hold `this`, so the log must stay at one address while it lives. As a
    // fixture member it is built before the fixture's constructor body runs and so hears the
    // manager from its creation.
    EventLog() {
        for (const EventId id : kWatched) Dispatcher::Subscribe(id, {this, &EventLog::On}, 3);
    }
    // Takes the same object and method pairs out again; a subscription left behind would call into
    // a destroyed log.
    ~EventLog() {
        for (const EventId id : kWatched) Dispatcher::Unsubscribe(id, {this, &EventLog::On});
    }
    // Empties the log as it returns it, so two calls in a row cover separate spans of time. Has()
    // leaves the lines in place and looks back to the last Take().
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    bool Has(const std::string& line) const { return std::ranges::find(lines, line) != lines.end(); }

    std::vector<std::string> lines;

private:
    // The payload's type decides what follows the name. A null or differently typed payload fails
    // all three casts and leaves the bare name, as in "TroubleDisconnect".
    void On(EventId id, EventInfo* info) {
        std::string line(EnumNames::Name(id));
        if (auto* flag = dynamic_cast<EventInfo_B*>(info)) line += flag->bool1 ? " true" : " false";
        if (auto* number = dynamic_cast<EventInfo_I*>(info)) line += fmt::format(" {0}", number->int1);
        if (auto* text = dynamic_cast<EventInfo_S*>(info)) line += " " + text->str1;
        lines.push_back(line);
    }

    // An event missing here never reaches `lines`, so an exact comparison or an empty log speaks
    // only for these ids.
    static constexpr EventId kWatched[] = {
        EventId::NetRoomListReceived, EventId::NetJoinedRoom,    EventId::NowImMaster,
        EventId::NewPlayerConnected,  EventId::PlayerDisconnected, EventId::JoinRoomFailed,
        EventId::BeforeReconnecting,  EventId::NetDisconnectWithCause, EventId::TroubleDisconnect,
        EventId::LeftRoom,
    };
};

class BattleConnectManagerTest : public kr_test::VehicleTest {
protected:
    // Both settings are global, so they are set anew for each test; a test that wants other values
    // changes them in its own body, after this has run.
    BattleConnectManagerTest() {
        GameData::isReconnectEnabled = true;
        GameData::reconnectTimeout = 45.0f;
        manager = engine::GameObject::Create("Connect")->AddComponent<BattleConnectManager>();
    }

    // Frames of 0.1 s with the room clock moving along.
    void Step(double seconds) {
        // Moves the clock directly by the length of one frame, so that room time and frame time
        // stay level. The 1e-9 keeps rounding from adding a frame.
        for (const double end = now + seconds; now < end - 1e-9;) {
            now += 0.1;
            runtime.RunFrames(1, 0.1f);
        }
    }
    // In the room the peer made, in the lobby of the battle's room version.
    void JoinPeersRoom() {
        // The peer uses the same version, because rooms are only visible within one. It creates
        // the room, so it is the master, and it stays behind when this client is cut, which leaves
        // a room to come back to.
        peer = &room.AddPeer("a", "app", GameManager::NetRoomVersion());
        net::Network::Connect(GameManager::NetRoomVersion());
        Run(0.1);
        peer->CreateRoom("r", net::RoomOptions{});
        Run(0.1);
        net::Network::JoinRoom("r");
        Run(0.1);
        battle->myPlayerId = net::Network::LocalPlayer().ActorNumber;
    }
    // In the peer's room with the own vehicle in play.
    void EnterBattle() {
        // Position, score and the in-play flag are set up for the drop tests to find again.
        // MakeMine is what turns the state from InRoom to InBattle.
        JoinPeersRoom();
        own = Spawn(net::Network::LocalPlayer().ActorNumber);
        own->transform()->SetPosition({10.0f, 0.0f, 5.0f});
        own->statistics->score = 7;
        battle->playerInBattle = true;
        MakeMine(own);
        ASSERT_EQ(manager->State(), CatcherState::InBattle);
    }
    // Once the service is back, the client rejoins the room it knew (what the game manager does).
    void RejoinWhenListed() {
        // Called after every step, so the IsJoining() check keeps a second request from going out
        // while the first is unanswered.
        if (manager->State() == CatcherState::Connected && !net::Network::IsJoining())
            net::Network::JoinRoom(manager->LastRoomName);
    }

    // Expects exactly these two events, in this order, one frame after the cut. The log is emptied
    // first so that events from joining do not count. FirstConnect still being true is the sign
    // that no reconnect began, since a reconnect clears it.
    void ExpectTroubleDisconnect() {
        events.Take();
        room.CutClient();
        Step(0.1);
        EXPECT_EQ(events.Take(), (std::vector<std::string>{"NetDisconnectWithCause Disconnect due to communication problems",
                                                           "TroubleDisconnect"}));
        EXPECT_TRUE(manager->FirstConnect) << "no reconnect started";
    }

    BattleConnectManager* manager = nullptr;
    kr_test::TestVehicle* own = nullptr;
    EventLog events;
};

TEST_F(BattleConnectManagerTest, TheClientsCallbacksBecomeLocalEvents) {
    JoinPeersRoom();
    EXPECT_EQ(manager->State(), CatcherState::InRoom);
    EXPECT_TRUE(events.Has("NetRoomListReceived"));
    EXPECT_TRUE(events.Has("NetJoinedRoom"));
    EXPECT_FALSE(events.Has("NowImMaster true")) << "the peer made the room";
    events.Take();

    net::ScriptedPeer& second = room.AddPeer("b", "app", GameManager::NetRoomVersion());
    Run(0.1);
    second.JoinRoom("r");
    Run(0.1);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{fmt::format("NewPlayerConnected {0}", second.Actor())}));

    const int leaver = second.Actor();
    second.LeaveRoom();
    Run(0.1);
    // The flag in NowImMaster tells whether this client created the room, not whether it is
    // master: being handed the role gives false, creating the room gives true.
    peer->SetMasterClient(net::Network::LocalPlayer().ActorNumber);
    Run(0.1);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{fmt::format("PlayerDisconnected {0}", leaver),
                                                       "NowImMaster false"}));
}

TEST_F(BattleConnectManagerTest, TheRoomsCreatorHearsItIsMasterAsCreator) {
    Join(false);
    EXPECT_TRUE(events.Has("NowImMaster true"));
    EXPECT_TRUE(BattleConnectManager::IsMasterClient());
    net::Network::Disconnect();
    Run(0.1);
    EXPECT_FALSE(BattleConnectManager::IsMasterClient()) << "a master that is gone is no master";
}

TEST_F(BattleConnectManagerTest, TheBattleClocksRunOnlyInBattle) {
    const BattleConnectionState& clocks = UpwardLink<BattleConnectionState>::Get();
    JoinPeersRoom();
    EXPECT_FALSE(clocks.InBattle());
    MakeMine(Spawn(net::Network::LocalPlayer().ActorNumber));
    EXPECT_TRUE(clocks.InBattle());
    // The immediate form removes the watcher before the next line reads the clocks, with no frame
    // in between.
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_TRUE(clocks.InBattle()) << "without a watcher the connection counts as in battle";
}

TEST_F(BattleConnectManagerTest, KeptValuesAreReplacedByName) {
    EXPECT_EQ(manager->GetStoredValue("MyOdometer"), nullptr);
    manager->StoreValue("MyOdometer", net::Value(12.5f));
    manager->StoreValue("MyOdometer", net::Value(14.0f));
    ASSERT_NE(manager->GetStoredValue("MyOdometer"), nullptr);
    EXPECT_EQ(*manager->GetStoredValue("MyOdometer"), net::Value(14.0f));
}

TEST_F(BattleConnectManagerTest, ADropInBattleKeepsThePlaceAndRetriesUntilBackInTheRoom) {
    EnterBattle();
    // Taken before the cut, to check afterwards that the manager kept these very objects.
    const auto record = own->data;
    const auto row = own->statistics;
    // Refusal is switched on before the cut, so that no attempt can get through until the test
    // allows it.
    room.SetClientRefused(true);
    room.CutClient();
    Step(0.1);
    EXPECT_TRUE(events.Has("BeforeReconnecting"));
    EXPECT_FALSE(events.Has("TroubleDisconnect"));
    EXPECT_EQ(manager->State(), CatcherState::ReconnectNeeded);
    EXPECT_EQ(manager->MyLastPosition, engine::Vector3(10.0f, 0.0f, 5.0f));
    EXPECT_EQ(manager->MyLastTankData, record) << "the same record, not a copy";
    EXPECT_EQ(manager->MyLastPlayerStat, row);
    EXPECT_FALSE(manager->RespawnAfterReconnect);
    EXPECT_FALSE(manager->FirstConnect);

    // The first attempt 2.5 s after the drop, then 2 s after each failed one.
    net::NetRecorder attempts;
    const std::vector<std::string> failed{"failed to connect ServiceUnavailable"};
    // Counted from the drop: nothing by 2.4 s, the first attempt by 2.8 s, nothing new by 4.6 s,
    // the second by 5.0 s. Take() empties the recorder, so each check sees one interval.
    Step(2.3);
    EXPECT_TRUE(attempts.Take().empty());
    Step(0.4);
    EXPECT_EQ(attempts.Take(), failed);
    Step(1.8);
    EXPECT_TRUE(attempts.Take().empty());
    Step(0.4);
    EXPECT_EQ(attempts.Take(), failed);

    room.SetClientRefused(false);
    // The limit of 40 steps is 4 s, enough for the 2 s wait and the rejoin. The test has to ask
    // for the room itself, as the manager only restores the connection.
    for (int i = 0; i < 40 && manager->State() != CatcherState::InRoom; ++i) {
        Step(0.1);
        RejoinWhenListed();
    }
    ASSERT_EQ(manager->State(), CatcherState::InRoom);
    EXPECT_EQ(net::Network::CurrentRoom()->Name, "r");
    // Runs well past the 45 s or so after which a reconnect gives up, so a routine still running
    // would report its failure here.
    Step(60.0);
    EXPECT_FALSE(events.Has("NetDisconnectWithCause Reconnection failed")) << "the routine ended in the room";
}

TEST_F(BattleConnectManagerTest, ADropWhileOutOfPlayRespawnsWithFullArmour) {
    EnterBattle();
    // Stands for a vehicle already destroyed. The kept record has its armour back one frame after
    // the drop, long before the connection returns.
    own->data->armor = 0;
    battle->playerInBattle = false;
    room.CutClient();
    Step(0.1);
    EXPECT_TRUE(manager->RespawnAfterReconnect);
    EXPECT_EQ(manager->MyLastTankData->armor, 100);
}

TEST_F(BattleConnectManagerTest, TheReconnectGivesUpHalfAMinuteAndFifteenSecondsAfterTheDrop) {
    EnterBattle();
    room.SetClientRefused(true);
    room.CutClient();
    // Brackets the limit: still trying at 45.4 s after the cut, given up by 45.7 s.
    Step(45.4);
    EXPECT_NE(manager->State(), CatcherState::CannotConnect);
    Step(0.3);
    EXPECT_EQ(manager->State(), CatcherState::CannotConnect);
    EXPECT_TRUE(events.Has("NetDisconnectWithCause Reconnection failed"));
}

TEST_F(BattleConnectManagerTest, EscapeCancelsOnlyDuringAnAttempt) {
    EnterBattle();
    room.CutClient();
    Step(1.0);
    ASSERT_EQ(manager->State(), CatcherState::ReconnectNeeded);
    engine::Input::InjectKeyTap(engine::KeyCode::Escape);
    Step(0.3);
    EXPECT_EQ(manager->State(), CatcherState::ReconnectNeeded) << "the 2 s wait is not an attempt";

    // The service is slow to answer, so the attempt is still under way.
    room.SetOneWayLatency(1.0);
    // This is 1.0 + 0.3 + 1.4 = 2.7 s after the cut, just past the start of the attempt at 2.5 s.
    // With 1 s each way no answer can be back yet. The earlier tap has not been remembered, or the
    // state would not be Reconnecting.
    Step(1.4);
    ASSERT_EQ(manager->State(), CatcherState::Reconnecting);
    engine::Input::InjectKeyTap(engine::KeyCode::Escape);
    Step(0.1);
    EXPECT_EQ(manager->State(), CatcherState::CannotConnect);
    EXPECT_TRUE(events.Has("NetDisconnectWithCause Reconnection cancelled"));
}

TEST_F(BattleConnectManagerTest, ADropWhileAloneIsATroubleDisconnect) {
    EnterBattle();
    // With the peer gone this client is the last one in the room, and the same cut that starts a
    // reconnect elsewhere does not start one here.
    peer->LeaveRoom();
    Run(0.1);
    ExpectTroubleDisconnect();
}

TEST_F(BattleConnectManagerTest, ADropWithReconnectingDisabledIsATroubleDisconnect) {
    GameData::isReconnectEnabled = false;
    EnterBattle();
    ExpectTroubleDisconnect();
}

TEST_F(BattleConnectManagerTest, ADropBeforeTheOwnVehicleAppearsDoesNothing) {
    JoinPeersRoom();
    events.Take();
    room.CutClient();
    // Long enough for a first attempt at 2.5 s to have shown itself, had a reconnect begun.
    Step(5.0);
    EXPECT_TRUE(events.Take().empty());
    EXPECT_TRUE(manager->FirstConnect);
}

TEST_F(BattleConnectManagerTest, AFailedFirstConnectGivesTheBattleUp) {
    room.SetClientRefused(true);
    net::Network::Connect("v1");
    Step(0.1);
    EXPECT_TRUE(events.Has("NetDisconnectWithCause ServiceUnavailable"));
}

TEST_F(BattleConnectManagerTest, ARoomThatCannotBeJoinedGivesTheBattleUp) {
    net::Network::Connect("v1");
    Step(0.2);
    net::Network::JoinRoom("missing");
    Step(0.3);
    // Nothing was taken before, so this is the whole sequence since Connect: the room list, the
    // refused join, then the cause that ends the battle.
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"NetRoomListReceived", "JoinRoomFailed",
                                                       "NetDisconnectWithCause RoomWasDestroyedWhileReconnecting"}));
}

}  // namespace
