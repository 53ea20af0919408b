/*
 * Exercises the static Network in offline mode and with no service to connect to. Operations
 * return at once whether they were accepted, and their callbacks reach the NetRecorder during
 * Network::Service. The tests therefore call an operation, then Service, then compare Take, which
 * also empties the recorder. Network's state outlives a test, so Reset has to follow each one.
 */
#include "platform/net/network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/net/support/net_recorder.h"
#include "tests/testing/log_capture.h"

namespace net {
namespace {

using ::testing::ElementsAre;

class OfflineTest : public ::testing::Test {
protected:
    // Runs before the recorder and the log capture are destroyed, and also after a failed ASSERT.
    void TearDown() override { Network::Reset(); }
    kr_test::LogCapture log;
    NetRecorder recorder;
};

TEST_F(OfflineTest, LocalRoomWithThisClientAsMaster) {
    Network::SetOfflineMode(true);
    EXPECT_TRUE(Network::IsConnected());
    // Offline mode already counts as connected, so a real connect is refused.
    EXPECT_FALSE(Network::Connect("v1"));
    ASSERT_TRUE(Network::CreateRoom("", RoomOptions{}));
    Network::Service();
    EXPECT_THAT(recorder.Take(), ElementsAre("created", "joined"));
    ASSERT_TRUE(Network::InRoom());
    EXPECT_TRUE(Network::IsMasterClient());
    EXPECT_EQ(Network::CurrentRoom()->PlayerCount(), 1);
}

// A battle played offline ends with a disconnect; the next battle starts offline in a room of its own.
TEST_F(OfflineTest, DisconnectLeavesTheOfflineRoomAndOfflineModeConnectsAfresh) {
    Network::SetOfflineMode(true);
    ASSERT_TRUE(Network::CreateRoom("first", RoomOptions{}));
    Network::Service();
    // Throws away "created" and "joined" so that the next Take holds what the disconnect causes.
    recorder.Take();
    Network::Disconnect();
    Network::Service();
    EXPECT_THAT(recorder.Take(), ElementsAre("disconnected DisconnectByClientLogic"));
    EXPECT_FALSE(Network::InRoom());
    EXPECT_FALSE(Network::IsConnected());

    Network::SetOfflineMode(true);
    ASSERT_TRUE(Network::IsConnected());
    ASSERT_TRUE(Network::CreateRoom("second", RoomOptions{}));
    Network::Service();
    EXPECT_THAT(recorder.Take(), ElementsAre("created", "joined"));
    EXPECT_EQ(Network::CurrentRoom()->Name, "second");

    // The hangar's map page asks for the offline room again after leaving it.
    Network::Disconnect();
    Network::Service();
    recorder.Take();
    // Offline mode is not set again here, unlike before the second room: after the disconnect,
    // CreateRoom by itself must still give a local room.
    ASSERT_TRUE(Network::CreateRoom("third", RoomOptions{}));
    Network::Service();
    EXPECT_THAT(recorder.Take(), ElementsAre("created", "joined"));
    EXPECT_EQ(Network::CurrentRoom()->Name, "third");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(OfflineTest, EventsForAllReachTheSenderAndOthersReachNobody) {
    Network::SetOfflineMode(true);
    Network::CreateRoom("solo", RoomOptions{});
    Network::Service();
    recorder.Take();
    RaiseEventOptions all;
    all.Receivers = ReceiverGroup::All;
    // The event also goes to the room's cache, yet the sender must get it just once.
    all.CachingOption = EventCaching::AddToRoomCacheGlobal;
    ASSERT_TRUE(Network::RaiseEvent(2, Value(Hashtable{{"botNetId", Value(int32_t{5})}}), all, true));
    // The default receivers leave out the sender, who is alone in the room. The call is accepted,
    // but event 3 never shows up below.
    ASSERT_TRUE(Network::RaiseEvent(3, Value(), RaiseEventOptions{}, true));
    Network::Service();
    EXPECT_THAT(recorder.Take(), ElementsAre("event 2 from 1"));
}

TEST_F(OfflineTest, RemoteCallToAllRunsAtOnce) {
    Network::SetOfflineMode(true);
    Network::CreateRoom("solo", RoomOptions{});
    Network::Service();
    NetworkView view;
    view.ViewId = 7;
    std::vector<int> calls;
    view.RegisterRpc("Respawn", [&](const ObjectArray& args, const MessageInfo& info) {
        calls.push_back(args.at(0).AsInt());
        EXPECT_EQ(info.Sender, 1);
    });
    Network::RegisterView(view);
    ASSERT_TRUE(Network::Rpc(view, "Respawn", RpcTarget::AllBuffered, ObjectArray{Value(int32_t{3})}));
    // Checked before Service: the local handler runs inside Rpc itself.
    EXPECT_EQ(calls, std::vector<int>{3});
    Network::Service();
    // The call was buffered too, and serving the network must not run it a second time.
    EXPECT_EQ(calls, std::vector<int>{3});
}

TEST_F(OfflineTest, RoomViewIdsSkipTheSceneViewsInUse) {
    Network::SetOfflineMode(true);
    Network::CreateRoom("solo", RoomOptions{});
    Network::Service();
    NetworkView scene;
    scene.ViewId = 1;
    Network::RegisterView(scene);
    EXPECT_EQ(Network::AllocateSceneViewId(), 2);
    // No view was registered under 2, so the allocator must remember the numbers it has given out
    // as well as skip those in use.
    EXPECT_EQ(Network::AllocateSceneViewId(), 3);
    Network::UnregisterView(scene);
}

TEST(NetworkConnectTest, ConnectWithoutAServiceFailsWithACause) {
    NetRecorder recorder;
    // True means just that the attempt began. With no service set, the failure arrives as a
    // callback during Service.
    ASSERT_TRUE(Network::Connect("v1"));
    Network::Service();
    EXPECT_THAT(recorder.Take(), ElementsAre("failed to connect ServiceUnavailable"));
    EXPECT_EQ(Network::State(), ClientState::Disconnected);
    Network::Reset();
}

TEST(NetworkConnectTest, OperationsOutsideARoomAreRefusedAndLogged) {
    kr_test::LogCapture log;
    EXPECT_FALSE(Network::RaiseEvent(1, Value(), {}, true));
    EXPECT_FALSE(Network::JoinRoom("x"));
    // 0 means that no id was given.
    EXPECT_EQ(Network::AllocateSceneViewId(), 0);
    // One error for each of the three refused calls.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    Network::Reset();
}

}  // namespace
}  // namespace net
