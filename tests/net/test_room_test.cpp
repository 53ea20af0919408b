/*
 * Drives the one real client, through the static network interface, against a room service held in
 * the same process, with scripted peers as the other players. Nothing moves by itself: a test
 * issues requests, runs the clock so that they are delivered, then compares the recorder's lines,
 * the peers' received messages and errors, and the client's view of the room. The client's state
 * is global, so the fixture sets it up for each test and resets it afterwards. Actor numbers
 * follow the order of joining, so the order in which a test brings players in decides the numbers
 * it expects.
 */
#include "platform/net/test_room.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/net/internal_events.h"
#include "platform/net/net_stream.h"
#include "platform/net/network.h"
#include "tests/net/support/net_recorder.h"
#include "tests/testing/log_capture.h"

namespace net {
namespace {

using ::testing::ElementsAre;

// Seconds for one way. An event from a peer to this client passes the service and so takes two of
// these, 0.1 s; the usual run of 0.2 s leaves room for that.
constexpr double kLatency = 0.05;

// This client plus scripted peers in one test room, on a clock the test moves.
class TestRoomTest : public ::testing::Test {
protected:
    // The room reads the time through this lambda, so each change of the clock member is seen at
    // once. The recorder, also a member, is already registered when the body below starts.
    TestRoomTest() : room([this] { return now; }, kLatency) {
        room.Install();
        Network::SetAppId("app");
        Network::SetAuthUserId("me");
    }
    // Runs before the members are destroyed, so the reset happens while the room and the recorder
    // still exist.
    ~TestRoomTest() override { Network::Reset(); }

    // Moves the clock in 10 ms frames, pumping the client each frame.
    void Run(double seconds) {
        // Adding 0.01 again and again is not exact in binary. The small tolerance stops a sum that
        // lands just under the end from costing an extra frame: 0.2 s is 20 frames, not 21.
        for (double end = now + seconds; now < end - 1e-9;) {
            now += 0.01;
            Network::Service();
        }
    }
    ScriptedPeer& Peer(const std::string& id) { return room.AddPeer(id, "app", "v1"); }
    // A peer that has joined room "r".
    ScriptedPeer& JoinedPeer(const std::string& id) {
        // The room must exist already. The clock also moves 0.2 s here, so the client's "entered"
        // line for this peer is recorded before the call returns; tests that don't want it empty
        // the recorder afterwards.
        ScriptedPeer& peer = Peer(id);
        peer.JoinRoom("r");
        Run(0.2);
        return peer;
    }
    void ConnectAndCreate(const std::string& name) {
        // Connecting needs its own run of the clock: the request that follows is made only once
        // the client has had time to connect.
        Network::Connect("v1");
        Run(0.2);
        Network::CreateRoom(name, RoomOptions{});
        Run(0.2);
    }
    void ConnectAndJoin(const std::string& name) {
        Network::Connect("v1");
        Run(0.2);
        Network::JoinRoom(name);
        Run(0.2);
    }

    // Must stay declared ahead of the room, because members are initialised in this order and the
    // room's clock reads it. The start is far from zero, so a raw clock value can't pass for time
    // since the service started.
    double now = 1000.0;
    kr_test::LogCapture log;
    TestRoom room;
    NetRecorder recorder;
};

TEST_F(TestRoomTest, PeersJoinAndLeaveWithCallbacks) {
    ConnectAndCreate("r");
    EXPECT_THAT(recorder.Take(), ElementsAre("connected", "room list 0", "created", "joined"));
    ScriptedPeer& a = JoinedPeer("a");
    ScriptedPeer& b = JoinedPeer("b");
    EXPECT_EQ(Network::CurrentRoom()->PlayerCount(), 3);
    // One peer leaves properly and the other just drops its connection; both must show up as the
    // same kind of "left" line.
    a.LeaveRoom();
    b.Drop();
    Run(0.2);
    EXPECT_THAT(recorder.Take(), ElementsAre("entered 2", "entered 3", "left 2", "left 3"));
    EXPECT_EQ(Network::CurrentRoom()->PlayerCount(), 1);
}

TEST_F(TestRoomTest, MessagesTakeTheLatencyEachWay) {
    ConnectAndCreate("r");
    ScriptedPeer& a = JoinedPeer("a");
    recorder.Take();
    a.RaiseEvent(4, Value());
    // 0.08 s is still short of the 0.1 s that the two ways take. The next 0.03 s brings the total
    // to 0.11 s, and the event is there.
    Run(2 * kLatency - 0.02);
    EXPECT_TRUE(recorder.lines.empty());
    Run(0.03);
    EXPECT_THAT(recorder.Take(), ElementsAre("event 4 from 2"));
    EXPECT_EQ(Network::RoundTripTime(), 100);
}

TEST_F(TestRoomTest, PropertyChangesCarryTheChangedSetAndNullDeletes) {
    ConnectAndCreate("r");
    ScriptedPeer& a = Peer("a");
    a.JoinRoom("r", Hashtable{{"hl", Value(int32_t{100})}, {"sc", Value(int32_t{0})}});
    Run(0.2);
    recorder.Take();
    // One key gets a new value and the other a null, which deletes it. The callback still names
    // both, since a deletion is a change too.
    a.SetProperties(Hashtable{{"hl", Value(int32_t{60})}, {"sc", Value()}});
    Run(0.2);
    EXPECT_THAT(recorder.Take(), ElementsAre("player 2 props hl,sc"));
    const Hashtable& props = Network::FindPlayer(2)->CustomProperties;
    EXPECT_EQ(props.Find("hl")->AsInt(), 60);
    EXPECT_FALSE(props.Contains("sc"));

    // The writer sees its own change at once; everyone hears of it.
    Network::SetRoomProperties(Hashtable{{"ct", Value(12.5)}});
    // Checked before the clock moves, so this value can't have come back from the service.
    EXPECT_EQ(Network::CurrentRoom()->CustomProperties.Find("ct")->AsDouble(), 12.5);
    Run(0.2);
    EXPECT_THAT(recorder.Take(), ElementsAre("room props ct"));
    // Gives null when the peer's last message is of another kind, hence the assertion before it is
    // read.
    const auto* seen = std::get_if<RoomPropertiesMessage>(&a.Received().back());
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(Keys(seen->Changed), "ct");
}

TEST_F(TestRoomTest, APeerCannotWriteAnotherPlayersProperties) {
    ConnectAndCreate("r");
    Network::SetPlayerProperties(Hashtable{{"hl", Value(int32_t{100})}});
    ScriptedPeer& a = JoinedPeer("a");
    recorder.Take();
    // The peer is actor 2 and aims at actor 1, this client. The refusal goes back to the peer as
    // an error, while the client gets no callback and keeps its 100.
    a.SetPropertiesOf(1, Hashtable{{"hl", Value(int32_t{0})}});
    Run(0.2);
    EXPECT_TRUE(recorder.lines.empty());
    EXPECT_EQ(Network::LocalPlayer().CustomProperties.Find("hl")->AsInt(), 100);
    EXPECT_THAT(a.Errors(), ElementsAre("player 2 may not write the properties of player 1"));
}

TEST_F(TestRoomTest, MasterPassesToTheLowestRemainingActorWhenTheMasterLeaves) {
    ScriptedPeer& a = Peer("a");
    a.CreateRoom("r", RoomOptions{});
    Run(0.2);
    ScriptedPeer& b = Peer("b");
    b.JoinRoom("r");
    Run(0.2);
    ConnectAndJoin("r");  // actor 3
    ScriptedPeer& c = Peer("c");
    c.JoinRoom("r");  // actor 4
    Run(0.2);
    recorder.Take();
    // Actor 2 leaves while actor 1 is still master, so no switch follows. When actor 1 drops,
    // actors 3 and 4 remain and the lowest, this client, takes over: "left 2", "left 1", "master
    // 3".
    b.LeaveRoom();
    a.Drop();
    Run(0.2);
    EXPECT_THAT(recorder.Take(), ElementsAre("left 2", "left 1", "master 3"));
    EXPECT_TRUE(Network::IsMasterClient());
    EXPECT_EQ(c.MasterClient(), 3);
}

TEST_F(TestRoomTest, OnlyTheMasterSwitchesTheMasterOrClosesConnections) {
    ConnectAndCreate("r");
    ScriptedPeer& a = JoinedPeer("a");
    ScriptedPeer& b = JoinedPeer("b");
    // The sender is actor 2 and this client, actor 1, is master. All three requests are refused,
    // one error each in the order sent.
    a.SetMasterClient(2);
    a.CloseConnection(3);
    a.Send(ClaimSceneViewIdRequest{5});
    Run(0.2);
    EXPECT_THAT(a.Errors(), ElementsAre("player 2 is not the master and may not switch it",
                                        "player 2 may not close the connection of player 3",
                                        "player 2 may not hand out room view id 5"));
    EXPECT_TRUE(Network::IsMasterClient());
    EXPECT_TRUE(b.InRoom());

    recorder.Take();
    // The connection is closed before the master role is given away, since both calls need this
    // client to be master.
    ASSERT_TRUE(Network::CloseConnection(3));
    ASSERT_TRUE(Network::SetMasterClient(2));
    Run(0.2);
    EXPECT_FALSE(b.Connected());
    EXPECT_THAT(recorder.Take(), ElementsAre("left 3", "master 2"));
    // Having just handed the role to actor 2, this client gets 0, meaning no id, instead of a room
    // view id.
    EXPECT_EQ(Network::AllocateSceneViewId(), 0);
}

TEST_F(TestRoomTest, LateJoinerGetsTheCacheInOrderBeforeLiveTraffic) {
    ScriptedPeer& a = Peer("a");
    a.CreateRoom("r", RoomOptions{});
    Run(0.2);
    RaiseEventOptions global;
    global.CachingOption = EventCaching::AddToRoomCacheGlobal;
    RaiseEventOptions own;
    own.CachingOption = EventCaching::AddToRoomCache;
    a.RaiseEvent(2, Value(Hashtable{{"botNetId", Value(int32_t{7})}, {"data", Value(ObjectArray{})}}), global);
    a.Rpc(1, "VehicleSpawn", ObjectArray{Value("tank")}, true);
    a.RaiseEvent(2, Value(Hashtable{{"botNetId", Value(int32_t{8})}}), global);
    a.RaiseEvent(4, Value(int32_t{1}), own);
    a.RaiseEvent(9, Value());  // not cached: a joiner never sees it
    RaiseEventOptions remove;
    remove.CachingOption = EventCaching::RemoveFromRoomCache;
    // The content to match holds only the botNetId, not the data the first cached event also had.
    // Of the two cached events with code 2, one is left for the joiner.
    a.RaiseEvent(2, Value(Hashtable{{"botNetId", Value(int32_t{7})}}), remove);
    Run(0.2);

    NetworkView controller;
    controller.ViewId = 1;
    // Writes into the recorder's own list, so the RPC takes its place among the callbacks and one
    // comparison checks the order of both.
    controller.RegisterRpc("VehicleSpawn", [&](const ObjectArray& args, const MessageInfo& info) {
        recorder.lines.push_back(fmt::format("rpc {0} from {1}", args.at(0).AsString(), info.Sender));
    });
    // The view is registered before the client joins, so that the cached RPC finds its target when
    // the cache is replayed.
    Network::RegisterView(controller);
    ConnectAndJoin("r");
    a.RaiseEvent(3, Value(), RaiseEventOptions{});
    Run(0.2);
    std::vector<std::string> order;
    // Drops the lines that come from connecting and from the lobby, leaving the order from the
    // join onwards.
    for (const std::string& line : recorder.Take())
        if (line != "connected" && line.rfind("room list", 0) != 0) order.push_back(line);
    EXPECT_THAT(order, ElementsAre("joined", "rpc tank from 1", "cached event 2 from 1 (master)", "cached event 4 from 1 (master)",
                                   "event 3 from 1"));
}

TEST_F(TestRoomTest, WhatWasCachedForALeaverAloneGoesWithIt) {
    ScriptedPeer& a = Peer("a");
    ScriptedPeer& b = Peer("b");
    RoomOptions lasting;
    lasting.EmptyRoomTtl = 60000;
    a.CreateRoom("r", lasting);
    Run(0.2);
    b.JoinRoom("r");
    Run(0.2);
    RaiseEventOptions own;
    own.CachingOption = EventCaching::AddToRoomCache;
    RaiseEventOptions global;
    global.CachingOption = EventCaching::AddToRoomCacheGlobal;
    // Of these three cached events, only the first goes when its sender leaves. Code 3 is cached
    // for the room as a whole, and code 5 belongs to the peer that stays, so the count below is 2.
    a.RaiseEvent(4, Value(), own);
    a.RaiseEvent(3, Value(), global);
    b.RaiseEvent(5, Value(), own);
    Run(0.2);
    a.LeaveRoom();
    Run(0.2);
    EXPECT_EQ(room.Service().CachedEventCount("app", "v1", "r"), 2u);
    ConnectAndJoin("r");
    std::vector<std::string> events;
    for (const std::string& line : recorder.Take())
        if (line.rfind("cached event", 0) == 0) events.push_back(line);
    // Code 3 keeps its master mark although its sender has left. Code 5 has none, because its
    // sender was an ordinary player when it sent.
    EXPECT_THAT(events, ElementsAre("cached event 3 from 1 (master)", "cached event 5 from 2"));
}

TEST_F(TestRoomTest, EventsReachTheirReceiversWithTheRealSender) {
    ConnectAndCreate("r");
    ScriptedPeer& a = JoinedPeer("a");
    ScriptedPeer& b = JoinedPeer("b");
    recorder.Take();
    RaiseEventOptions toMaster;
    toMaster.Receivers = ReceiverGroup::MasterClient;
    RaiseEventOptions toB;
    toB.TargetActors = {3};
    // Forgets what the peer received while joining, so the count of one below covers just the two
    // events raised next.
    b.ClearReceived();
    a.RaiseEvent(1, Value(), toMaster);
    a.RaiseEvent(2, Value(), toB);
    Run(0.2);
    EXPECT_THAT(recorder.Take(), ElementsAre("event 1 from 2"));
    ASSERT_EQ(b.Events().size(), 1u);
    EXPECT_EQ(b.Events()[0].Code, 2);
    EXPECT_EQ(b.Events()[0].Sender, 2);
}

TEST_F(TestRoomTest, JoinFailuresAndSeparateVersions) {
    // This peer uses another version string. Its room "r" is absent from the client's list, and
    // joining it by name fails as if it did not exist.
    ScriptedPeer& old = room.AddPeer("old", "app", "v0");
    old.CreateRoom("r", RoomOptions{});
    Run(0.2);
    Network::Connect("v1");
    Run(0.2);
    EXPECT_TRUE(Network::RoomList().empty());
    Network::JoinRoom("r");
    Run(0.2);
    EXPECT_THAT(recorder.Take(), ElementsAre("connected", "room list 0", "join failed: the room does not exist"));
    ScriptedPeer& a = Peer("a");
    RoomOptions full;
    // The creator takes the only place, so the client's join must fail.
    full.MaxPlayers = 1;
    full.CustomRoomProperties = {{"mp", Value(int32_t{801})}, {"ct", Value(1.0)}};
    // Of the two room properties only this one is shown in the lobby; "ct" must not appear in the
    // room list.
    full.CustomRoomPropertiesForLobby = {"mp"};
    a.CreateRoom("full", full);
    Run(0.2);
    ASSERT_EQ(Network::RoomList().size(), 1u);
    EXPECT_EQ(Keys(Network::RoomList()[0].CustomProperties), "mp");
    Network::JoinRoom("full");
    Run(0.2);
    EXPECT_THAT(recorder.Take(), ElementsAre("room list 1", "join failed: the room is full"));
    EXPECT_FALSE(Network::IsJoining());
}

TEST_F(TestRoomTest, TheRoomListFollowsRoomsThatComeAndGo) {
    Network::Connect("v1");
    Run(0.2);
    ScriptedPeer& a = Peer("a");
    ScriptedPeer& b = Peer("b");
    a.CreateRoom("first", RoomOptions{});
    b.CreateRoom("second", RoomOptions{});
    Run(0.2);
    ASSERT_EQ(Network::RoomList().size(), 2u);
    a.LeaveRoom();
    Run(0.2);
    ASSERT_EQ(Network::RoomList().size(), 1u);
    EXPECT_EQ(Network::RoomList()[0].Name, "second");
}

TEST_F(TestRoomTest, ClockCountsFromTheServiceStart) {
    Run(3.0);
    EXPECT_NEAR(Network::Time(), 3.0, 1e-6);
}

// Makes plain views for instantiated objects and remembers what it made and destroyed.
class ViewFactory : public InstantiateHandler {
public:
    NetworkView* OnNetInstantiate(const InstantiateInfo& info) override {
        // The factory owns the views. Each lives in its own allocation, so the pointer handed back
        // stays valid when the vector grows, and a view reported as destroyed can still be read
        // until the factory goes.
        made.push_back(std::make_unique<NetworkView>());
        log.push_back(fmt::format("made {0} {1} by {2}", info.PrefabName, info.ViewId, info.Owner));
        return made.back().get();
    }
    void OnNetDestroy(NetworkView& view) override { log.push_back(fmt::format("destroyed {0}", view.ViewId)); }
    std::vector<std::unique_ptr<NetworkView>> made;
    std::vector<std::string> log;
};

TEST_F(TestRoomTest, InstantiationAcrossClientsKeepsViewOwnership) {
    ViewFactory factory;
    Network::SetInstantiateHandler(&factory);
    ConnectAndCreate("r");
    ScriptedPeer& a = JoinedPeer("a");
    NetworkView* mine = Network::Instantiate("Tank", {1, 2, 3}, {0, 0, 0, 1}, ObjectArray{Value(int32_t{9})});
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->ViewId, 100001);
    EXPECT_TRUE(mine->IsMine());
    // Each actor has its own block of view ids. With 100000 to a block, actor 1 starts at 100001
    // and actor 2 at 200001.
    const int peerView = 2 * kViewIdsPerActor + 1;
    RaiseEventOptions cached;
    cached.CachingOption = EventCaching::AddToRoomCache;
    a.Send(RaiseEventRequest{kInstantiateEventCode, MakeInstantiateContent({"Mine", {}, {0, 0, 0, 1}, peerView, Value()}), cached, true});
    // 100002 lies in actor 1's block, so the service refuses it from actor 2 and the factory never
    // makes "Fake".
    a.Send(RaiseEventRequest{kInstantiateEventCode, MakeInstantiateContent({"Fake", {}, {0, 0, 0, 1}, 100002, Value()}), cached, true});
    Run(0.2);
    EXPECT_THAT(a.Errors(), ElementsAre("player 2 may not create view 100002"));
    a.LeaveRoom();
    Run(0.2);
    EXPECT_THAT(factory.log, ElementsAre("made Tank 100001 by 1", "made Mine 200001 by 2", "destroyed 200001"));
    EXPECT_EQ(Network::FindView(peerView), nullptr);
    // The cached creation of the peer's view went with the peer; the one for this client's own
    // tank remains.
    EXPECT_EQ(room.Service().CachedEventCount("app", "v1", "r"), 1u);
}

TEST_F(TestRoomTest, ARemovedSceneViewTellsItsObjectOnlyWhenItsControllerRemovesIt) {
    ConnectAndCreate("r");
    ScriptedPeer& a = JoinedPeer("a");
    ScriptedPeer& b = JoinedPeer("b");
    Network::SetMasterClient(a.Actor());
    Run(0.2);
    NetworkView view;
    view.ViewId = 7;
    int removed = 0;
    view.OnRemoved = [&] { ++removed; };
    Network::RegisterView(view);
    // Sent by actor 3 while actor 2 is master, so the view must stay. The same request from actor
    // 2 then removes it and calls its handler once.
    b.Send(RaiseEventRequest{kDestroyEventCode, MakeDestroyContent(7), {}, true});
    Run(0.2);
    EXPECT_EQ(removed, 0) << "only the master controls a room's view";
    a.Send(RaiseEventRequest{kDestroyEventCode, MakeDestroyContent(7), {}, true});
    Run(0.2);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(Network::FindView(7), nullptr);
}

// Writes one counter per send, and reads what the owner wrote.
class Counter : public NetObserved {
public:
    void OnNetSerializeView(NetStream& stream, const MessageInfo& info) override {
        // Counts up before writing, so the member holds the value last sent. One item is written
        // but two are read below, which lets the test see what reading past the end gives.
        if (stream.IsWriting()) stream.SendNext(Value(++value));
        else {
            value = stream.ReceiveNext().AsInt();
            extra = stream.ReceiveNext();
            sentAt = info.Timestamp;
        }
    }
    int32_t value = 0;
    Value extra;
    // Negative until a state has been read; the test takes a positive time as proof that the
    // message's timestamp arrived.
    double sentAt = -1.0;
};

TEST_F(TestRoomTest, ObservedStreamReachesOthersAtTheSendRate) {
    ConnectAndCreate("r");
    ScriptedPeer& a = JoinedPeer("a");
    NetworkView view;
    view.ViewId = Network::AllocateViewId();
    Counter counter;
    view.AddObserved(&counter);
    Network::RegisterView(view);
    a.ClearReceived();
    Run(1.0);
    const auto events = a.Events();
    // About ten sends are expected in one second, with one either way allowed for where the first
    // and last fall.
    ASSERT_GE(events.size(), 9u);
    ASSERT_LE(events.size(), 11u);
    const auto state = ReadStreamContent(events.back().Content);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->ViewId, view.ViewId);
    // The newest send may still be on its way.
    EXPECT_GE(state->Items.at(0).AsInt(), counter.value - 1);

    // A state for a view someone else owns is dropped; a short one reads as null past its end.
    NetworkView theirs;
    theirs.ViewId = 2 * kViewIdsPerActor + 1;
    theirs.OwnerActorNr = 2;
    Counter reader;
    theirs.AddObserved(&reader);
    Network::RegisterView(theirs);
    // Actor 2 sends a state for a view this client owns, which must not reach the counter. The
    // next message is for actor 2's own view and must get through.
    a.Send(RaiseEventRequest{kObservedStreamEventCode, MakeStreamContent({view.ViewId, ObjectArray{Value(int32_t{-5})}}), {}, false});
    a.Send(RaiseEventRequest{kObservedStreamEventCode, MakeStreamContent({theirs.ViewId, ObjectArray{Value(int32_t{42})}}), {}, false});
    Run(0.2);
    EXPECT_NE(counter.value, -5);
    EXPECT_EQ(reader.value, 42);
    EXPECT_TRUE(reader.extra.IsNull());
    EXPECT_GT(reader.sentAt, 0.0);
}

}  // namespace
}  // namespace net
