// The platoon member count of a platoon's room ("plc") with this client as the master and scripted
// peers in the test room: what the master takes and what it refuses.
#include "src/friends/room_platoon_players_counter.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/room.h"
#include "platform/net/scripted_peer.h"
#include "platform/net/test_room.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/core/travelling_event_senders.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/friends/platoons_controller.h"
#include "tests/data/support/profile_scope.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Matches the id in the profile JSON of the fixture, so the local player is a member of the
// platoon whose room the tests create.
constexpr std::int32_t kPlatoon = 7;

// The players of the room are the battle's.
class RoomSenders : public TravellingEventSenders {
public:
    // A sender passes exactly when the network lists a player with that number, so peers in the
    // room can send travelling events without a battle being set up.
    bool InBattle(std::int32_t sender) const override { return net::Network::FindPlayer(sender) != nullptr; }
};

// Runs the counter as the master's own code on a hand-driven clock. Scripted peers join and raise
// events through the test room, and nothing moves until Run services the network, so each helper
// ends with a Run before the test reads the count.
class PlcTest : public kr_test::EngineTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    // The room calls back for the time, so advancing the member is enough to move its clock. The
    // clock is declared before the room and already holds 100.0 while the room is built.
    PlcTest() : room([this] { return now; }) {
        UpwardLink<TravellingEventSenders>::Install(&senders);
        GameData::NetSerializersRegistration();
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        room.Install();
        net::Network::SetAppId("app");
        net::Network::SetAuthUserId("me");
        // Has to be filled before ReadMyPlatoons below, which is where the controller takes its
        // platoons from this list.
        ProfileInfo::myPlatoonsObjectList = Json::parse(
            R"([{"id": 7, "roomLevel": 1, "mapName": "scnb_ug_arizona", "expirationTime": 99, "player": {"id": 1}}])");
        controller = engine::GameObject::Create("Platoons")->AddComponent<PlatoonsController>();
        controller->ReadMyPlatoons();
        counter = engine::GameObject::Create("Counter")->AddComponent<RoomPlatoonPlayersCounter>();
    }
    // The body runs before the members are destroyed, so the link is cleared while the senders
    // object still exists.
    ~PlcTest() override {
        net::Network::Reset();
        UpwardLink<TravellingEventSenders>::Install(nullptr);
    }

    void Run(double seconds) {
        // Steps of 10 ms with one Service call each. The 1e-9 margin absorbs the rounding of
        // repeated additions: 0.2 s gives 20 steps, not a 21st caused by a sum that ends just
        // short.
        for (double end = now + seconds; now < end - 1e-9;) {
            now += 0.01;
            net::Network::Service();
        }
    }
    // The room starts at "plc" 0, so a count of 1 afterwards comes from the counter adding the
    // creator. The room's "pl" is a single number, while a player's "pl" is a list written as a
    // string.
    void CreatePlatoonRoom() {
        net::Network::Connect("v1");
        Run(0.2);
        net::RoomOptions options;
        options.CustomRoomProperties.Set("pl", net::Value(kPlatoon));
        options.CustomRoomProperties.Set("plc", net::Value(0));
        net::Network::CreateRoom("r", options);
        Run(0.2);
    }
    // The room "r" must exist already. An empty list leaves "pl" out altogether instead of sending
    // an empty string, which is how a player without the property is made.
    net::ScriptedPeer& Joined(const std::string& id, const std::string& platoons) {
        net::ScriptedPeer& peer = room.AddPeer(id, "app", "v1");
        net::Hashtable properties;
        if (!platoons.empty()) properties.Set("pl", net::Value(platoons));
        peer.JoinRoom("r", properties);
        Run(0.2);
        return peer;
    }
    // Raises the event as a peer's client would, wrapped for the wire and addressed to the master
    // alone, which is this client. True asks for an increase, false for a decrease.
    void Ask(net::ScriptedPeer& peer, bool increase) {
        const net::Value event = net::CustomTypes::Make(Dispatcher::NetEventAdapter(
            static_cast<std::int32_t>(EventId::ChangeRoomPlatoonCount), std::make_shared<EventInfo_B>(increase)));
        net::RaiseEventOptions toMaster;
        toMaster.Receivers = net::ReceiverGroup::MasterClient;
        peer.RaiseEvent(Dispatcher::DISPATCHER_EVENT_CODE, event, toMaster);
        Run(0.2);
    }
    static int Plc() { return RoomPlatoonPlayersCounter::RoomPlatoonCount(); }

    RoomSenders senders;
    double now = 100.0;
    // Matches the warning by its prefix, so other log lines don't count. The total covers
    // everything since the log was last cleared.
    int Refusals() const {
        int count = 0;
        for (const auto& entry : log.Entries()) {
            count += entry.level == engine::LogLevel::Warning && entry.text.starts_with("RoomPlatoonPlayersCounter: refused");
        }
        return count;
    }

    net::TestRoom room;
    PlatoonsController* controller = nullptr;
    RoomPlatoonPlayersCounter* counter = nullptr;
};

// The count goes 1 for the creator, 2 after the peer with [3,7] asks, stays 2 while the peer with
// [8] asks and leaves, and returns to 1 when the member leaves. No peer asks for the decrease:
// leaving alone causes it.
TEST_F(PlcTest, MembersJoiningAddOneAndLeavingSubtractOneNonMembersChangeNothing) {
    CreatePlatoonRoom();
    ASSERT_TRUE(net::Network::IsMasterClient());
    EXPECT_EQ(Plc(), 1) << "the creator is a member";
    net::ScriptedPeer& member = Joined("a", "[3,7]");
    Ask(member, true);
    EXPECT_EQ(Plc(), 2);
    net::ScriptedPeer& stranger = Joined("b", "[8]");
    Ask(stranger, true);
    EXPECT_EQ(Plc(), 2);
    stranger.LeaveRoom();
    Run(0.2);
    EXPECT_EQ(Plc(), 2);
    member.LeaveRoom();
    Run(0.2);
    EXPECT_EQ(Plc(), 1);
}

TEST_F(PlcTest, ForgedRequestsAreRefusedWithOneLineEach) {
    CreatePlatoonRoom();
    net::ScriptedPeer& member = Joined("a", "[7]");
    Ask(member, true);
    ASSERT_EQ(Plc(), 2);
    struct Case {
        const char* what;
        std::string platoons;
        bool again;
        bool increase;
    };
    // Still a valid list that contains 7, since JSON allows the spaces, so membership can't be the
    // reason for its refusal; only its 2051 characters set it apart.
    const std::string oversized = "[7" + std::string(2048, ' ') + "]";
    const Case cases[] = {
        {"a second true from a counted member", "", true, true},
        {"a decrease from a peer", "", true, false},
        {"a true from a player without the platoon", "[1,2]", false, true},
        {"a true with a 2 KiB \"pl\"", oversized, false, true},
        {"a true without \"pl\"", "", false, true},
    };
    int peers = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first two cases reuse the member already counted; the other three join as p1, p2 and
        // p3.
        net::ScriptedPeer& sender = c.again ? member : Joined("p" + std::to_string(++peers), c.platoons);
        // Cleared after the join, so the single refusal expected below can only come from the
        // request.
        log.Clear();
        Ask(sender, c.increase);
        EXPECT_EQ(Plc(), 2);
        EXPECT_EQ(Refusals(), 1);
    }
}

TEST_F(PlcTest, AMasterSwitchRecountsAndAnOrdinaryRoomIsLeftAlone) {
    CreatePlatoonRoom();
    Joined("a", "[7]");
    Joined("b", "[9]");
    EXPECT_EQ(Plc(), 1) << "a member who asked nothing is not counted yet";
    // Only the local event is sent, no real change of master takes place. The recount reads the
    // players' lists, so it finds a, who never asked, and leaves out b with [9].
    Dispatcher::SendLocalEvent(EventId::NowImMaster);
    EXPECT_EQ(Plc(), 2) << "the creator and a";

    // The second room has no "plc", and the recount must not add one to it.
    net::Network::LeaveRoom();
    Run(0.2);
    net::Network::CreateRoom("ordinary", net::RoomOptions{});
    Run(0.2);
    Dispatcher::SendLocalEvent(EventId::NowImMaster);
    EXPECT_EQ(net::Network::CurrentRoom()->CustomProperties.Find("plc"), nullptr);
}

TEST_F(PlcTest, ALeaveOfAMemberNeverCountedKeepsTheCountAtZero) {
    ProfileInfo::myPlatoonsObjectList = Json();
    // Reading an empty list before the room is created makes the creator a non-member, so the
    // count starts at 0. The peer then leaves without having asked, and subtracting for it would
    // give -1.
    controller->ReadMyPlatoons();
    CreatePlatoonRoom();
    ASSERT_EQ(Plc(), 0);
    net::ScriptedPeer& member = Joined("a", "[7]");
    member.LeaveRoom();
    Run(0.2);
    EXPECT_EQ(Plc(), 0);
}

}  // namespace
