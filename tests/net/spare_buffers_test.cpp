// Buffers handed back by handled messages: they come back empty and bounded, and messages built in
// them arrive whole, to one receiver and to several.
#include "platform/net/spare_buffers.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/net_callbacks.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/net/test_room.h"
#include "tests/testing/log_capture.h"

namespace net {
namespace {

// Wraps the bytes in a custom value, so the event content owns a ByteArray that can go to the pool
// afterwards.
Value Bytes(std::vector<uint8_t> bytes) {
    CustomValue custom;
    custom.code = 'Z';
    custom.bytes = std::move(bytes);
    return Value(std::move(custom));
}

// Null for content of another kind. The pointer leads into content and is good only as long as
// that lives.
const ByteArray* BytesOf(const Value& content) {
    const CustomValue* custom = content.Get<CustomValue>();
    return custom != nullptr ? &custom->bytes : nullptr;
}

// Keeps copies, because the arguments are references into a message whose buffers may be reused
// once it has been handled.
struct Heard : NetCallbacks {
    void OnRoomPropertiesChanged(const Hashtable& changed) override { tables.push_back(changed); }
    void OnEvent(uint8_t, const Value& content, ActorNumber) override {
        if (const ByteArray* bytes = BytesOf(content)) events.push_back(*bytes);
    }
    std::vector<Hashtable> tables;
    std::vector<ByteArray> events;
};

TEST(SpareBuffersTest, BuffersComeBackEmptyWithTheirStorageAndOnlyAFewAreKept) {
    // The pools last for the thread: what earlier rooms gave back is taken out first.
    while (SpareBuffers<ByteArray>::Take().capacity() > 0) {}
    // An empty pool hands out a buffer without capacity, which ends the loop. This works because
    // buffers without storage are not kept, as the last lines of the test check.
    while (SpareBuffers<IntArray>::Take().capacity() > 0) {}
    ByteArray bytes(100, 7);
    // Moving a vector hands over its heap block, so finding the same address after Take shows that
    // the storage was reused and not allocated again.
    const uint8_t* storage = bytes.data();
    SpareBuffers<ByteArray>::Give(std::move(bytes));
    ByteArray taken = SpareBuffers<ByteArray>::Take();
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(taken.data(), storage);
    EXPECT_EQ(SpareBuffers<ByteArray>::Take().capacity(), 0u) << "none left";

    SpareBuffers<Hashtable>::Give(Hashtable{{"a", 1}, {"b", 2}});
    EXPECT_TRUE(SpareBuffers<Hashtable>::Take().Empty());

    // Gives five more than the pool holds; the surplus is dropped, and the count below stops at
    // kKept.
    for (std::size_t i = 0; i < SpareBuffers<IntArray>::kKept + 5; ++i) SpareBuffers<IntArray>::Give(IntArray(4));
    std::size_t kept = 0;
    while (SpareBuffers<IntArray>::Take().capacity() > 0) ++kept;
    EXPECT_EQ(kept, SpareBuffers<IntArray>::kKept);
    SpareBuffers<IntArray>::Give(IntArray{});
    EXPECT_EQ(SpareBuffers<IntArray>::Take().capacity(), 0u) << "an empty buffer is not worth keeping";
}

class SpareBuffersRoomTest : public ::testing::Test {
protected:
    // Network is shared by all tests, so it must forget heard before that member is destroyed, and
    // be reset for the next test. This body runs before the members go.
    ~SpareBuffersRoomTest() override {
        Network::RemoveCallbackTarget(&heard);
        Network::Reset();
    }

    kr_test::LogCapture log;
    Heard heard;
};

TEST_F(SpareBuffersRoomTest, MessagesInReusedBuffersArriveWholeInTheOfflineRoom) {
    Network::SetOfflineMode(true);
    Network::CreateRoom("solo", RoomOptions{});
    Network::Service();
    // Added once the room is up, so heard records nothing of its creation.
    Network::AddCallbackTarget(&heard);
    RaiseEventOptions all;
    // The sender is alone in the offline room, so it must be a receiver itself for the event to be
    // heard.
    all.Receivers = ReceiverGroup::All;
    Network::SetRoomProperties({{"bt901hl", 10}, {"bt902hl", 20}});
    ASSERT_TRUE(Network::RaiseEvent(1, Bytes({1, 2, 3, 4, 5}), all, true));
    // Handles the first round before the second is built, so that its buffers can be reused. The
    // second table and body are smaller, so leftovers of the first would show.
    Network::Service();
    Network::SetRoomProperties({{"bt903hl", 30}});
    ASSERT_TRUE(Network::RaiseEvent(1, Bytes({9}), all, true));
    Network::Service();

    ASSERT_EQ(heard.tables.size(), 2u);
    EXPECT_EQ(heard.tables[0], (Hashtable{{"bt901hl", 10}, {"bt902hl", 20}}));
    EXPECT_EQ(heard.tables[1], (Hashtable{{"bt903hl", 30}})) << "nothing left over from the table before";
    EXPECT_EQ(heard.events, (std::vector<ByteArray>{{1, 2, 3, 4, 5}, {9}}));
}

TEST_F(SpareBuffersRoomTest, EachOfSeveralReceiversGetsItsOwnWholeCopy) {
    double now = 1000.0;
    TestRoom room([&now] { return now; }, 0.0);
    room.Install();
    Network::SetAppId("app");
    Network::SetAuthUserId("me");
    // Five frames of 10 ms each, to let requests and their answers pass through before the next
    // step.
    const auto run = [&] {
        for (int frame = 0; frame < 5; ++frame) {
            now += 0.01;
            Network::Service();
        }
    };
    Network::Connect("v1");
    run();
    Network::CreateRoom("r", RoomOptions{});
    run();
    std::vector<ScriptedPeer*> peers;
    for (const char* id : {"p1", "p2"}) {
        // The pointer is kept while a further peer is added, so it relies on TestRoom leaving
        // earlier peers where they are.
        peers.push_back(&room.AddPeer(id, "app", "v1"));
        peers.back()->JoinRoom("r");
        run();
    }
    Network::AddCallbackTarget(&heard);
    RaiseEventOptions all;
    all.Receivers = ReceiverGroup::All;
    // The longer body goes first, so a stale tail in a reused buffer would show up in the second
    // event.
    for (const std::vector<uint8_t>& body : {std::vector<uint8_t>{1, 2, 3}, std::vector<uint8_t>{4}}) {
        ASSERT_TRUE(Network::RaiseEvent(1, Bytes(body), all, true));
        run();
    }
    EXPECT_EQ(heard.events, (std::vector<ByteArray>{{1, 2, 3}, {4}}));
    // Each peer must hold both bodies whole, as must the sender, so no receiver may have taken the
    // buffer from another.
    for (const ScriptedPeer* peer : peers) {
        std::vector<ByteArray> got;
        for (const EventMessage& e : peer->Events()) {
            if (const ByteArray* bytes = BytesOf(e.Content)) got.push_back(*bytes);
        }
        EXPECT_EQ(got, (std::vector<ByteArray>{{1, 2, 3}, {4}}));
    }
}

}  // namespace
}  // namespace net
