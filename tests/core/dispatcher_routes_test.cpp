// The dispatcher's network routes against the in-process test room with scripted peers.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/test_room.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/core/upward_link.h"
#include "tests/core/support/fake_event_senders.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/hex.h"

namespace {

using ::testing::ElementsAre;
using Target = Dispatcher::EventTargetType;
using kr_test::FromHex;
using kr_test::Hex;

// Puts this client and two scripted peers into one in-process room and drives it with a clock
// moved by hand. `seen` collects what the local handlers got, `Bodies` shows what reached a peer,
// and `Refusals` lists the incoming events that were dropped with a log line. A test joins, sends
// or raises events, calls `Run` so that they travel, and then compares these records.
class DispatcherRoutesTest : public kr_test::EngineTest {
protected:
    // The room reads the time through this lambda, so `now` is declared before `room` and already
    // has its value.
    DispatcherRoutesTest() : room([this] { return now; }, 0.05) {
        room.Install();
        net::Network::SetAppId("app");
        net::Network::SetAuthUserId("me");
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        UpwardLink<TravellingEventSenders>::Install(&senders);
        // Records the payload's text, or "nothing" for a null one, and the sender. Sender 0 means
        // that the event was raised locally.
        const Dispatcher::EventSubscribeHandler heard([this](EventId, EventInfo* info) {
            seen.push_back((info != nullptr ? info->ToString() : std::string("nothing")) + " from " +
                           std::to_string(Dispatcher::CurrentSender()));
        });
        // Only these ids reach `seen`. An id outside the list, such as `GoldAcquired` or
        // `VehicleExploded`, has to be checked through the log or the peers.
        for (const EventId id : {EventId::TankOutOfTime, EventId::TroubleDisconnect, EventId::NowImMaster,
                                 EventId::TakeYourTeamId, EventId::TankDamageApplied, EventId::MasterDisconnectAnswer,
                                 EventId::FirstRequestToMaster, EventId::GoldRushPlayerStakes, EventId::BattleChatCommand,
                                 EventId::StartBurstFire}) {
            Dispatcher::Subscribe(id, heard, Dispatcher::NORMAL_PRIORITY);
        }
    }
    // The link, the network layer and the registered types are static, so they would otherwise
    // carry over into the next test, the link with a pointer to a destroyed member.
    ~DispatcherRoutesTest() override {
        UpwardLink<TravellingEventSenders>::Install(nullptr);
        net::Network::Reset();
        net::CustomTypes::Clear();
    }

    void Run(double seconds) {
        // Advances in steps of 10 ms and services the network after each. The margin of 1e-9
        // absorbs the rounding of the repeated addition, so 0.2 s takes 20 steps and not a 21st.
        for (const double end = now + seconds; now < end - 1e-9;) {
            now += 0.01;
            net::Network::Service();
        }
    }
    // This client and two peers in room "r"; `peerIsMaster` lets peer a make the room.
    void Join(bool peerIsMaster) {
        // Each request gets time to finish before the next one relies on it. Actor numbers follow
        // the order of entry: this client is 1, peer a 2 and peer b 3 when this client makes the
        // room; otherwise peer a is 1, this client 2 and peer b 3. Bodies and expected texts in
        // the tests depend on these numbers.
        a = &room.AddPeer("a", "app", "v1");
        b = &room.AddPeer("b", "app", "v1");
        net::Network::Connect("v1");
        Run(0.2);
        if (peerIsMaster) {
            a->CreateRoom("r", net::RoomOptions{});
            Run(0.2);
            net::Network::JoinRoom("r");
        } else {
            net::Network::CreateRoom("r", net::RoomOptions{});
            Run(0.2);
            a->JoinRoom("r");
        }
        Run(0.2);
        b->JoinRoom("r");
        Run(0.2);
        // Drops what the peers received while joining, so that `Bodies` starts empty.
        a->ClearReceived();
        b->ClearReceived();
    }
    // The bodies of the dispatcher events a peer received.
    static std::vector<std::string> Bodies(const net::ScriptedPeer& peer) {
        std::vector<std::string> bodies;
        for (const net::EventMessage& e : peer.Events()) {
            const auto* custom = e.Content.Get<net::CustomValue>();
            // Skips other traffic in the room: a dispatcher event has code 1 and a custom value of
            // code 'A'.
            if (e.Code == 1 && custom != nullptr && custom->code == 'A') bodies.push_back(Hex(custom->bytes));
        }
        return bodies;
    }
    // Builds the body from raw bytes, so a test can also raise events that are cut short or carry
    // extra bytes.
    static net::Value Body(const char* hex) {
        net::CustomValue custom;
        custom.code = 'A';
        custom.bytes = FromHex(hex);
        return net::Value(std::move(custom));
    }

    // The refusal lines logged so far.
    std::vector<std::string> Refusals() const {
        // Matches incoming events only; an event held back on the way out is logged as "not sent"
        // and does not appear here. The order is that of the log.
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries())
            if (entry.text.find(" refused: ") != std::string::npos) lines.push_back(entry.text);
        return lines;
    }

    double now = 1000.0;
    kr_test::FakeEventSenders senders;
    net::TestRoom room;
    // Null until a test adds its peers, in `Join` or directly.
    net::ScriptedPeer* a = nullptr;
    net::ScriptedPeer* b = nullptr;
    std::vector<std::string> seen;
};

// TankOutOfTime 102 with EventInfo_I 7: 66 00 00 00 | 07 00 00 00.
constexpr const char* kBody = "66 00 00 00 07 00 00 00";

TEST_F(DispatcherRoutesTest, ToAllDeliversHereFirstThenToEveryOtherWithoutEcho) {
    Join(false);
    EventInfo_I info(7);
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToAll);
    // Checked before `Run`, which shows that the local handlers are called inside `Send` itself.
    EXPECT_THAT(seen, ElementsAre("EventInfo_I: int1 = 7 from 0"));
    Run(0.2);
    EXPECT_THAT(Bodies(*a), ElementsAre(kBody));
    EXPECT_THAT(Bodies(*b), ElementsAre(kBody));
    // Still one entry after the network has been serviced: the room did not hand the event back to
    // its sender.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(DispatcherRoutesTest, ToOthersSkipsTheLocalHandlers) {
    Join(false);
    EventInfo_I info(7);
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToOthers);
    Run(0.2);
    EXPECT_TRUE(seen.empty());
    EXPECT_THAT(Bodies(*a), ElementsAre(kBody));
    EXPECT_THAT(Bodies(*b), ElementsAre(kBody));
}

TEST_F(DispatcherRoutesTest, ToSpecificReachesThatActorOnlyAndOwnNumberStaysLocal) {
    Join(false);
    EventInfo_I info(7);
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToSpecific, b->Actor());
    // The client's own number leads straight to the local handlers, hence the sender 0 below.
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToSpecific, net::Network::LocalPlayer().ActorNumber);
    Run(0.2);
    EXPECT_TRUE(Bodies(*a).empty());
    EXPECT_THAT(Bodies(*b), ElementsAre(kBody));
    EXPECT_THAT(seen, ElementsAre("EventInfo_I: int1 = 7 from 0"));
}

TEST_F(DispatcherRoutesTest, ToMasterStaysHereOnTheMaster) {
    // This client makes the room and so is its master; the event needs no trip through the
    // network.
    Join(false);
    EventInfo_I info(7);
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToMaster);
    Run(0.2);
    EXPECT_THAT(seen, ElementsAre("EventInfo_I: int1 = 7 from 0"));
    EXPECT_TRUE(Bodies(*a).empty());
    EXPECT_TRUE(Bodies(*b).empty());
}

TEST_F(DispatcherRoutesTest, ToMasterAndToSpecificMasterGoToTheMasterPeer) {
    Join(true);
    EventInfo_I info(7);
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToMaster);
    Dispatcher::Send(EventId::TankOutOfTime, &info, Target::ToSpecific, a->Actor());
    Run(0.2);
    EXPECT_TRUE(seen.empty());
    // Addressing by role and by actor number ends at the same peer, so it holds two equal bodies.
    EXPECT_THAT(Bodies(*a), ElementsAre(kBody, kBody));
    EXPECT_TRUE(Bodies(*b).empty());
}

// TankOutOfTime 102 naming player 2, peer a when this client makes the room.
constexpr const char* kOwnBodyOfA = "66 00 00 00 02 00 00 00";

TEST_F(DispatcherRoutesTest, ReceivedEventsReachTheHandlersWithTheirSender) {
    Join(false);
    // Peer a is not the master here and may only report its own vehicle, so the body has to name
    // player 2.
    a->RaiseEvent(1, Body(kOwnBodyOfA));
    Run(0.2);
    EXPECT_THAT(seen, ElementsAre(fmt::format("EventInfo_I: int1 = 2 from {0}", a->Actor())));
    // After the delivery a local send names no sender again.
    EventInfo_I info(1);
    // The sender is kept only during a delivery; one left over would make this local event look
    // like peer a's.
    Dispatcher::SendLocalEvent(EventId::TankOutOfTime, &info);
    EXPECT_EQ(seen.back(), "EventInfo_I: int1 = 1 from 0");
}

TEST_F(DispatcherRoutesTest, BodiesDecodedByThePackageArriveToo) {
    // With 'A' registered the event arrives as a `NetEventAdapter` object instead of raw bytes,
    // and the dispatcher has to accept that form as well.
    net::CustomTypes::Register<Dispatcher::NetEventAdapter>('A', &Dispatcher::NetEventAdapter::SerializeAdapter,
                                                            &Dispatcher::NetEventAdapter::DeserializeAdapter);
    Join(false);
    a->RaiseEvent(1, net::CustomTypes::Make(Dispatcher::NetEventAdapter(102, std::make_shared<EventInfo_I>(a->Actor()))));
    Run(0.2);
    EXPECT_THAT(seen, ElementsAre(fmt::format("EventInfo_I: int1 = {0} from {0}", a->Actor())));
}

TEST_F(DispatcherRoutesTest, BadBodiesAndOtherCodesAreDropped) {
    Join(false);
    a->RaiseEvent(1, Body("66 00 00"));                 // shorter than the id
    a->RaiseEvent(1, Body("66 00 00 00 02 00"));        // payload cut short
    // The id is stored lowest byte first: 08 07 is 0x0708, which is 1800.
    a->RaiseEvent(1, Body("08 07 00 00 02 00 00 00"));  // id 1800
    a->RaiseEvent(1, net::Value(int32_t{5}));           // not an event body
    a->RaiseEvent(2, Body(kOwnBodyOfA));                // not the dispatcher's code
    Run(0.2);
    EXPECT_TRUE(seen.empty());
    // Fewer than four bytes hold no id, so the line names event 0.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Dispatcher: event 0 from player 2 refused: its body"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error,
                                 "Dispatcher: TankOutOfTime (102) from player 2 refused: its payload does not read"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Dispatcher: event 1800 from player 2 refused: it never comes from another client"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "without an event body"));
}

TEST_F(DispatcherRoutesTest, OnlyDeclaredIdsWithTheirPayloadClassGoToOtherClients) {
    Join(false);
    // This id needs an `EventInfo_I`, and a null payload counts as the wrong class.
    Dispatcher::Send(EventId::TankOutOfTime, nullptr, Target::ToOthers);
    EventInfo_I fled(1);
    Dispatcher::Send(EventId::TroubleDisconnect, &fled, Target::ToOthers);
    // Sent twice on purpose, to show below that the second attempt adds no log line.
    Dispatcher::Send(EventId::GoldAcquired, &fled, Target::ToAll);
    Dispatcher::Send(EventId::GoldAcquired, &fled, Target::ToAll);
    EventInfo_U fewElements(net::ObjectArray{net::Value(int32_t{1})});
    Dispatcher::Send(EventId::TankDamageApplied, &fewElements, Target::ToOthers);
    // This id carries no payload, so null is right here and the event does go out. It is the only
    // body that peer b receives: the bare id 70, or 0x46.
    Dispatcher::Send(EventId::MasterDisconnectAnswer, nullptr, Target::ToSpecific, b->Actor());
    Run(0.2);
    // Events held back at the sender are not refusals, which concern arrivals only.
    EXPECT_THAT(Refusals(), ::testing::IsEmpty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Dispatcher: TankOutOfTime (102) not sent to other clients: its payload is of another class"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Dispatcher: TroubleDisconnect (28) not sent to other clients: it never goes to other clients"));
    // Once per id: a raise every frame does not flood the log; the local delivery still runs.
    int goldLines = 0;
    // Each comparison adds 1 for a line that contains the text and 0 for one that does not.
    for (const auto& entry : log.Entries()) goldLines += entry.text.find("GoldAcquired (104) not sent") != std::string::npos;
    EXPECT_EQ(goldLines, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Dispatcher: TankDamageApplied (1504) not sent to other clients: 1 elements where 5 belong"));
    EXPECT_TRUE(Bodies(*a).empty());
    EXPECT_THAT(Bodies(*b), ElementsAre("46 00 00 00"));
}

// One event raised by peer b with its expected outcome. Either `heard` or `refusal` is filled, and
// an empty `heard` makes the test look for the refusal line.
struct ArrivalCase {
    const char* what;
    const char* body;    // raised by peer b (player 3); this client (1) is the master
    const char* heard;   // what the handler saw, or "" when the event was refused
    const char* refusal;  // the end of the refusal line, or ""
};

// A vehicle record naming `player`, as the stand-in reads one: 'T' with the player in its first byte.
net::Value RecordOf(std::uint8_t player) {
    net::CustomValue custom;
    custom.code = 'T';
    custom.bytes = {player};
    return net::Value(std::move(custom));
}

TEST_F(DispatcherRoutesTest, AnEventFromAnotherClientCountsOnlyAsItsTableEntrySays) {
    // The first four bytes are the id, lowest first, and the payload follows: 66 is 102, 1C is 28,
    // and 84 03 is 0x0384, or 900. FF FF FF FF reads as -1 and names no player, while 0 stands for
    // the room. Refusals are logged once per id and sender, so each refused case here has an id of
    // its own; a second one with the same id would add no line to find.
    const ArrivalCase cases[] = {
        {"its own vehicle", "66 00 00 00 03 00 00 00", "EventInfo_I: int1 = 3 from 3", ""},
        {"another player's vehicle", "66 00 00 00 02 00 00 00", "",
         "TankOutOfTime (102) from player 3 refused: only the owner of 2 or the master sends it"},
        {"no player", "67 00 00 00 FF FF FF FF", "", "PlayerKickout (103) from player 3 refused: it names no player"},
        {"a room's vehicle", "CE 00 00 00 00 00 00 00 00 00 00 00", "",
         "StartBurstFire (206) from player 3 refused: only the owner of 0 or the master sends it"},
        {"trailing bytes", "99 00 00 00 03 00 00 00 00", "",
         "VehicleExploded (153) from player 3 refused: its payload does not read: 1 bytes after the payload"},
        {"a local id", "1C 00 00 00", "", "TroubleDisconnect (28) from player 3 refused: it never comes from another client"},
        {"mastery by word", "84 03 00 00 01", "", "NowImMaster (900) from player 3 refused: it never comes from another client"},
        {"the master's answer", "6F 00 00 00 01 00 00 00", "",
         "TakeYourTeamId (111) from player 3 refused: only the master sends it"},
        {"a simple id with trailing bytes", "46 00 00 00 01", "",
         "MasterDisconnectAnswer (70) from player 3 refused: its payload does not read: 1 bytes after the payload"},
        {"any player's stake", "73 00 00 00 05 00 00 00", "EventInfo_I: int1 = 5 from 3", ""},
    };
    Join(false);
    for (const ArrivalCase& c : cases) {
        // Only `seen` starts afresh for each case; the log keeps growing, so a refusal has to be
        // identified by its full text.
        seen.clear();
        b->RaiseEvent(1, Body(c.body));
        Run(0.1);
        if (*c.heard != '\0') {
            EXPECT_THAT(seen, ElementsAre(c.heard)) << c.what;
        } else {
            EXPECT_TRUE(seen.empty()) << c.what;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Dispatcher: ") + c.refusal)) << c.what;
        }
    }
}

TEST_F(DispatcherRoutesTest, ListPayloadsNeedTheirElementsAndASenderSpeakingForItself) {
    // Registered so that peer b can raise lists of objects through `Make` rather than as
    // handwritten bytes.
    net::CustomTypes::Register<Dispatcher::NetEventAdapter>('A', &Dispatcher::NetEventAdapter::SerializeAdapter,
                                                            &Dispatcher::NetEventAdapter::DeserializeAdapter);
    Join(false);
    const engine::Vector3 point(1.0f, 2.0f, 3.0f);
    // Each pair is an event id and the elements of its list. Peer b is player 3, so an event is
    // its own only if the player it names is 3, whether directly or through a record.
    const std::pair<std::int32_t, net::ObjectArray> sent[] = {
        {1504, {3, 10, 2, 0}},                      // an element short
        {1504, {3, 10, 2, 0, 7}},                   // an int where the point belongs
        {1504, {3, 10, 2, 0, point}},               // its own damage
        {1500, {RecordOf(2)}},                      // another player's record
        {1500, {RecordOf(3)}},                      // its own
        {1502, {2, 1}},                             // a chat command in another's name
    };
    for (const auto& [id, objects] : sent) {
        b->RaiseEvent(1, net::CustomTypes::Make(Dispatcher::NetEventAdapter(id, std::make_shared<EventInfo_U>(objects))));
    }
    Run(0.2);
    // Two of the six pass: the complete damage event naming player 3 and the record of player 3.
    EXPECT_THAT(seen, ElementsAre("EventInfo_U from 3", "EventInfo_U from 3"));
    // Four events are refused but three lines appear. The int in place of the point shares id 1504
    // and the sender with the list that is an element short, so its refusal is not logged again.
    EXPECT_THAT(Refusals(), ElementsAre("Dispatcher: TankDamageApplied (1504) from player 3 refused: 4 elements where 5 belong",
                                        "Dispatcher: FirstRequestToMaster (1500) from player 3 refused: it speaks for player 2",
                                        "Dispatcher: BattleChatCommand (1502) from player 3 refused: it speaks for player 2"));
}

TEST_F(DispatcherRoutesTest, TheMasterSpeaksForEveryoneAndRefusalsAreLoggedOncePerIdAndSenderInARoom) {
    Join(true);  // peer a (1) is the master; this client is 2, peer b 3
    // As the master, peer a may report player 3's vehicle, hand out a team and fire for a vehicle
    // of the room. From peer b the same kinds of event are refused when they concern others.
    a->RaiseEvent(1, Body("66 00 00 00 03 00 00 00"));
    a->RaiseEvent(1, Body("6F 00 00 00 01 00 00 00"));
    a->RaiseEvent(1, Body("CE 00 00 00 00 00 00 00 00 00 00 00"));  // a shot of a vehicle the room owns
    // Three equal events and then one naming player 2 give a single line, the one for the first
    // event, because the count goes by id and sender and not by content. The following id is a
    // different one and gets its own line.
    for (int i = 0; i < 3; ++i) b->RaiseEvent(1, Body("66 00 00 00 01 00 00 00"));
    b->RaiseEvent(1, Body("66 00 00 00 02 00 00 00"));
    b->RaiseEvent(1, Body("1C 00 00 00"));
    Run(0.2);
    EXPECT_THAT(seen, ElementsAre("EventInfo_I: int1 = 3 from 1", "EventInfo_I: int1 = 1 from 1",
                                  "EventInfo_II: int1 = 0, int2 = 0 from 1"));
    EXPECT_THAT(Refusals(), ElementsAre("Dispatcher: TankOutOfTime (102) from player 3 refused: only the owner of 1 or the master sends it",
                                        "Dispatcher: TroubleDisconnect (28) from player 3 refused: it never comes from another client"));

    // The next room is another battle: its first refusal is logged again.
    net::Network::LeaveRoom();
    Run(0.2);
    // Peers a and b stayed in the room, so the name is the same as before; leaving and entering
    // again is what starts the logging anew.
    net::Network::JoinRoom("r");
    Run(0.2);
    b->RaiseEvent(1, Body("1C 00 00 00"));
    Run(0.2);
    // The two earlier lines and one for the repeated id 28.
    EXPECT_EQ(Refusals().size(), 3u);
}

TEST_F(DispatcherRoutesTest, WithoutTheBattlesAnswersOrFromTheCacheNothingCounts) {
    // A dispatcher event cached in the room reaches a later joiner as a replay, which never counts.
    a = &room.AddPeer("a", "app", "v1");
    // `Join` does not fit here: peer a has to raise its event before this client enters the room.
    net::Network::Connect("v1");
    Run(0.2);
    a->CreateRoom("r", net::RoomOptions{});
    Run(0.2);
    net::RaiseEventOptions cached;
    // A cached event is kept by the room and sent to those who join later.
    cached.CachingOption = net::EventCaching::AddToRoomCache;
    a->RaiseEvent(1, Body("66 00 00 00 01 00 00 00"), cached);
    Run(0.2);
    net::Network::JoinRoom("r");
    Run(0.2);
    EXPECT_TRUE(seen.empty());
    // The line names event 0 although the body carries id 102.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Dispatcher: event 0 from player 1 refused: it never comes from the room's cache"));

    // Without the installed link nobody can tell who owns what, and the event is refused even
    // though peer a is the master and reports its own vehicle. Raised live and uncached, it gets
    // past the check that stopped the first one.
    UpwardLink<TravellingEventSenders>::Install(nullptr);
    a->RaiseEvent(1, Body("66 00 00 00 01 00 00 00"));
    Run(0.2);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Dispatcher: TankOutOfTime (102) from player 1 refused: the sender is in no battle with this client"));
}

}  // namespace
