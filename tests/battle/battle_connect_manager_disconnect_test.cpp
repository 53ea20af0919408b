// Held seats and the orderly disconnect with scripted peers in the test room, in driven time.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/net_event_adapter.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/peer_events.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using Disconnect::PlayerDisconnectInfo;

// Seats are read back from the room's custom properties, as another client would see them, not
// from the manager's fields. A player is recognised after a drop by the profile id of its vehicle.
class HeldSeatsTest : public kr_test::VehicleTest {
protected:
    // The net type is registered before the manager exists, so that a seat can go into the room
    // properties and be read back from the first drop on.
    HeldSeatsTest() {
        GameData::isReconnectEnabled = true;
        GameData::reconnectTimeout = 5.0f;
        PlayerDisconnectInfo::RegisterNetType();
        manager = engine::GameObject::Create("Connect")->AddComponent<BattleConnectManager>();
    }

    // Frames of 0.1 s, the room's messages moving in steps of 0.01 s between them.
    void Step(double seconds) {
        // The 1e-9 absorbs the rounding of repeated additions of 0.1, which could otherwise cost
        // an extra frame: Step(0.2) is two frames. Run moves `now`, and the loop depends on that
        // to end.
        for (const double end = now + seconds; now < end - 1e-9;) {
            Run(0.1);
            runtime.RunFrames(1, 0.1f);
        }
    }
    // This client makes a room of `maxPlayers` and `peers` players join it, each with a vehicle
    // in team 2 and profile id 100 + its actor number.
    void MasterWith(int peers, int maxPlayers = 10) {
        net::Network::Connect("v1");
        Step(0.1);
        net::RoomOptions options;
        options.MaxPlayers = maxPlayers;
        net::Network::CreateRoom("r", options);
        Step(0.1);
        battle->myPlayerId = net::Network::LocalPlayer().ActorNumber;
        for (int i = 0; i < peers; ++i) Arrive();
    }
    // A peer joins and its vehicle comes into the battle; its profile id is 100 + its actor unless given.
    net::ScriptedPeer& Arrive(std::int32_t profileId = 0) {
        // `next` never repeats, so a returning player comes as a new peer and only the profile id
        // ties it to its seat: after MasterWith(1), calling Arrive(77) twice gives p1 and then p2.
        net::ScriptedPeer& joining = room.AddPeer("p" + std::to_string(next++), "app", "v1");
        Step(0.1);
        joining.JoinRoom("r");
        Step(0.1);
        // A newcomer that is not in the room by now gets no vehicle and no event, so a caller that
        // may be refused must test InRoom().
        if (!joining.InRoom()) return joining;
        kr_test::TestVehicle* vehicle = Spawn(joining.Actor(), 2, {}, joining.Actor());
        vehicle->data->profileId = profileId != 0 ? profileId : 100 + joining.Actor();
        // Sent after the profile id is set, so that a listener reads the final id.
        EventInfo_I joined(joining.Actor());
        Dispatcher::SendLocalEvent(EventId::TankJoinedBattle, &joined);
        Step(0.1);
        return joining;
    }
    static const net::Value* RoomProperty(const char* key) {
        return net::Network::CurrentRoom()->CustomProperties.Find(key);
    }
    // A missing "rp" counts as 0, so a test on 0 does not tell whether the key is there.
    static std::int32_t HeldCount() {
        const net::Value* count = RoomProperty("rp");
        return count != nullptr ? count->AsInt() : 0;
    }
    static std::vector<PlayerDisconnectInfo> Seats() {
        return BattleConnectManager::HeldSeats(net::Network::CurrentRoom()->CustomProperties);
    }
    // A dispatcher event as `from`'s client raises it to this client.
    static void SendFrom(net::ScriptedPeer& from, EventId id, const EventInfo& info) {
        net::RaiseEventOptions options;
        options.Receivers = net::ReceiverGroup::MasterClient;
        kr_test::SendFromPeer(from, id, info, options);
    }

    BattleConnectManager* manager = nullptr;
    int next = 0;
};

TEST_F(HeldSeatsTest, ADropHoldsASeatAndTheReturnerGetsItsTeamBack) {
    MasterWith(1);
    Arrive(77).Drop();
    Step(0.2);
    EXPECT_EQ(HeldCount(), 1);
    ASSERT_EQ(Seats().size(), 1u);
    EXPECT_EQ(Seats()[0].InnerId, 77);
    EXPECT_EQ(Seats()[0].TeamId, 2);
    EXPECT_EQ(BattleConnectManager::GetDisconnectInfoForPlayer(77), 2) << "the matchmaker gives the team back";

    Arrive(77);
    EXPECT_EQ(HeldCount(), 0);
    const net::Value* held = RoomProperty("bs");
    ASSERT_NE(held, nullptr) << "a reclaimed last seat leaves an empty array";
    ASSERT_NE(held->Get<net::ObjectArray>(), nullptr);
    EXPECT_TRUE(held->Get<net::ObjectArray>()->empty());
    EXPECT_EQ(BattleConnectManager::GetDisconnectInfoForPlayer(77), std::nullopt);
}

TEST_F(HeldSeatsTest, AnExpiredSeatGoesAtTheNextPass) {
    MasterWith(1);
    net::ScriptedPeer& leaver = Arrive();
    leaver.Drop();
    Step(0.2);
    EXPECT_EQ(HeldCount(), 1);
    // The seat is still inside the 5 s at 0.2 + 4.5 = 4.7 s after the drop; 2.1 s more makes 6.8
    // s, which leaves the pass time to come round.
    Step(4.5);
    EXPECT_EQ(HeldCount(), 1) << "held for reconnectTimeout";
    Step(2.1);
    EXPECT_EQ(HeldCount(), 0);
    EXPECT_EQ(RoomProperty("bs"), nullptr) << "an expired last seat removes \"bs\"";
}

TEST_F(HeldSeatsTest, AnOrderlyLeaverHoldsNoSeat) {
    MasterWith(1);
    net::ScriptedPeer& leaver = Arrive();
    // Clears what the join brought, so that the count of 1 below is the answer alone.
    leaver.ClearReceived();
    SendFrom(leaver, EventId::NormalDisconnectNotice, EventInfo_I(leaver.Actor()));
    Step(0.2);
    EXPECT_EQ(leaver.Events().size(), 1u) << "the answer goes to the leaver alone";
    leaver.Drop();
    Step(0.2);
    EXPECT_EQ(HeldCount(), 0);
    EXPECT_TRUE(Seats().empty());
}

TEST_F(HeldSeatsTest, WithOneSeatHeldTheTenthPlayerIsKickedTheNinthNot) {
    MasterWith(7);
    // This client, 7 peers and this one are 9 players; the drop leaves 8 and one seat. The ninth
    // then makes 9 + 1 = 10, which fits, and the tenth 10 + 1 = 11, although MaxPlayers alone
    // would admit it.
    Arrive().Drop();
    Step(0.2);
    ASSERT_EQ(HeldCount(), 1);
    ASSERT_EQ(net::Network::CurrentRoom()->PlayerCount(), 8);

    net::ScriptedPeer& ninth = Arrive();
    EXPECT_TRUE(ninth.InRoom()) << "9 players and a held seat fill the room of 10";
    net::ScriptedPeer& tenth = Arrive();
    Step(0.2);
    EXPECT_FALSE(tenth.InRoom()) << "the master closed its connection";
    EXPECT_EQ(HeldCount(), 1) << "a kicked newcomer holds no seat";
}

TEST_F(HeldSeatsTest, TheNextMasterHoldsTheSeatOfADroppedMaster) {
    // The peer is master of this room, so this client is a plain member when the leave reaches it
    // and must still record the seat once it takes over.
    Join(true);
    Step(0.1);
    kr_test::TestVehicle* master = Spawn(peer->Actor(), 2, {}, peer->Actor());
    master->data->profileId = 55;
    peer->Drop();
    Step(0.2);
    ASSERT_TRUE(BattleConnectManager::IsMasterClient());
    ASSERT_EQ(Seats().size(), 1u) << "its leave came before the switch; the new master decided";
    EXPECT_EQ(Seats()[0].InnerId, 55);
}

}  // namespace
