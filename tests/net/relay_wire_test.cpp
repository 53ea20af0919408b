#include "platform/net/relay_wire.h"

#include <gtest/gtest.h>

namespace net {
namespace {

std::vector<uint8_t> Encoded(const Request& r) {
    Writer w;
    EncodeRequest(w, r);
    return w.Take();
}

std::vector<uint8_t> Encoded(const Delivery& d) {
    Writer w;
    EncodeDelivery(w, d);
    return w.Take();
}

RoomOptions SomeOptions() {
    RoomOptions o;
    o.MaxPlayers = 10;
    o.IsVisible = false;
    o.CustomRoomProperties = Hashtable{{"map", Value("desert")}, {"t", Value(int32_t{3})}};
    o.CustomRoomPropertiesForLobby = {"map"};
    o.EmptyRoomTtl = 5000;
    return o;
}

PlayerInfo SomePlayer() { return {2, "u2", "Nick", Hashtable{{"team", Value(uint8_t{1})}}}; }

// One of every request, with fields off their defaults, so a field left out of a list shows.
std::vector<Request> AllRequests() {
    RaiseEventOptions targeted{ReceiverGroup::MasterClient, {2, 3}, EventCaching::AddToRoomCacheGlobal};
    return {ConnectRequest{"app", "v1", "user", "nick"},
            CreateRoomRequest{"r", SomeOptions(), Hashtable{{"k", Value(1.5)}}},
            JoinRoomRequest{"r", Hashtable{{"k", Value(true)}}},
            JoinRandomRoomRequest{Hashtable{{"map", Value("desert")}}, 8, Hashtable{}},
            LeaveRoomRequest{},
            SetRoomPropertiesRequest{Hashtable{{"gone", Value()}}},
            SetRoomStateRequest{false, true},
            SetPlayerPropertiesRequest{4, Hashtable{{"score", Value(int64_t{1} << 40)}}},
            RaiseEventRequest{7, Value(ObjectArray{Value(int32_t{1}), Value("x")}), targeted, false},
            SetMasterClientRequest{2},
            CloseConnectionRequest{3},
            ClaimSceneViewIdRequest{42},
            DisconnectRequest{}};
}

std::vector<Delivery> AllDeliveries() {
    return {ConnectedMessage{{{"eu", 12}, {"us", -1}}},
            RoomListMessage{{RoomInfo{"r", 3, 10, true, false, Hashtable{{"map", Value("desert")}}}}},
            JoinedRoomMessage{true, "r", SomeOptions(), {SomePlayer(), {5, "u5", "", {}}}, 5, 2, 17},
            JoinFailedMessage{true, "the room is full"},
            PlayerEnteredMessage{SomePlayer()},
            PlayerLeftMessage{3},
            MasterClientChangedMessage{4, 99},
            RoomPropertiesMessage{Hashtable{{"t", Value(int16_t{-2})}}, false, true},
            PlayerPropertiesMessage{2, Hashtable{{"hp", Value(0.25f)}}},
            EventMessage{9, Value(engine::Vector3{1, 2, 3}), 2, 12.5},
            LeftRoomMessage{},
            DisconnectedMessage{DisconnectCause::ClosedByMaster},
            ErrorMessage{"refused"},
            RoomListChangesMessage{{RoomInfo{"r", 3, 10, true, true, Hashtable{{"map", Value("desert")}}}}, {"gone"}}};
}

TEST(RelayWireTest, EveryRequestAndDeliveryRoundTrips) {
    for (const Request& r : AllRequests()) {
        const auto bytes = Encoded(r);
        EXPECT_EQ(bytes[0], r.index() + 1);
        std::string error;
        auto back = DecodeRequest(bytes, &error);
        ASSERT_TRUE(back) << "request " << r.index() << ": " << error;
        EXPECT_EQ(Encoded(*back), bytes) << "request " << r.index();
    }
    for (const Delivery& d : AllDeliveries()) {
        const auto bytes = Encoded(d);
        std::string error;
        auto back = DecodeDelivery(bytes, &error);
        ASSERT_TRUE(back) << "delivery " << d.index() << ": " << error;
        EXPECT_EQ(Encoded(*back), bytes) << "delivery " << d.index();
    }
    const auto event = std::get<EventMessage>(*DecodeDelivery(Encoded(AllDeliveries()[9])));
    EXPECT_EQ(event.Sender, 2);
    EXPECT_EQ(event.ServerTime, 12.5);
    EXPECT_EQ(event.Content, Value(engine::Vector3{1, 2, 3}));
}

TEST(RelayWireTest, GoldenBytes) {
    EXPECT_EQ(Encoded(SetMasterClientRequest{2}), (std::vector<uint8_t>{0x0a, 0, 0, 0, 2}));
    // kind 9 | code 4 | Int 5 | receivers All | no targets | not cached | reliable
    EXPECT_EQ(Encoded(RaiseEventRequest{4, Value(int32_t{5}), {ReceiverGroup::All, {}, EventCaching::DoNotCache}, true}),
              (std::vector<uint8_t>{0x09, 0x04, 0x04, 0, 0, 0, 5, 0x01, 0, 0, 0, 0, 0x00, 0x01}));
    // kind 12 | cause ClosedByMaster (5)
    EXPECT_EQ(Encoded(DisconnectedMessage{DisconnectCause::ClosedByMaster}), (std::vector<uint8_t>{0x0c, 0x05}));
    Writer w;
    EncodeClockPing(w, {0.5});
    EXPECT_EQ(w.Bytes(), (std::vector<uint8_t>{0x7f, 0x3f, 0xe0, 0, 0, 0, 0, 0, 0}));
    w.Clear();
    EncodeClockPong(w, {0.5, 2.0});
    auto pong = DecodeClockPong(w.Bytes());
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->ClientTime, 0.5);
    EXPECT_EQ(pong->ServiceTime, 2.0);
}

TEST(RelayWireTest, RoomListChangesGoldenBytes) {
    // kind 14 | 1 changed: "r", 2 players of 4, open, visible, no properties | 1 removed: "g"
    EXPECT_EQ(Encoded(RoomListChangesMessage{{RoomInfo{"r", 2, 4, true, true, {}}}, {"g"}}),
              (std::vector<uint8_t>{0x0e, 0, 0, 0, 1, 0, 0, 0, 1, 'r', 0, 0, 0, 2, 0, 0, 0, 4, 0x01, 0x01, 0, 0, 0, 0,
                                    0, 0, 0, 1, 0, 0, 0, 1, 'g'}));
}

TEST(RelayWireTest, EveryTruncationIsRefused) {
    for (const Request& r : AllRequests()) {
        const auto bytes = Encoded(r);
        for (size_t n = 0; n < bytes.size(); ++n)
            EXPECT_FALSE(DecodeRequest(std::span(bytes).first(n))) << "request " << r.index() << " cut at " << n;
    }
    for (const Delivery& d : AllDeliveries()) {
        const auto bytes = Encoded(d);
        for (size_t n = 0; n < bytes.size(); ++n)
            EXPECT_FALSE(DecodeDelivery(std::span(bytes).first(n))) << "delivery " << d.index() << " cut at " << n;
    }
}

TEST(RelayWireTest, MalformedMessagesAreRefusedWithTheirReason) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* error;
    };
    const std::vector<Case> requests = {
        {{0x00}, "unknown message kind"},
        {{0x0e}, "unknown message kind"},
        {{0x7f, 0, 0, 0, 0, 0, 0, 0, 0}, "unknown message kind"},  // a clock ping is not a request
        {{0x05, 0x00}, "bytes after the message"},
        {{0x07, 0x02, 0x01}, "bool that is neither 0 nor 1"},
        // raise with receivers 3
        {{0x09, 0x04, 0x00, 0x03, 0, 0, 0, 0, 0x00, 0x01}, "enumeration value out of range"},
        // raise claiming a billion target actors
        {{0x09, 0x04, 0x00, 0x00, 0x40, 0, 0, 0, 0x00, 0x01}, "count larger than the message"},
        // room properties with the same key twice
        {{0x06, 0, 0, 0, 2, 0, 0, 0, 1, 'k', 0x00, 0, 0, 0, 1, 'k', 0x00}, "table key repeated"},
    };
    for (const Case& c : requests) {
        std::string error;
        EXPECT_FALSE(DecodeRequest(c.bytes, &error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_FALSE(DecodeDelivery(std::vector<uint8_t>{0x0c, 0x07}, &error));  // cause past the last
    EXPECT_EQ(error, "enumeration value out of range");
    EXPECT_FALSE(DecodeClockPing(std::vector<uint8_t>{0x01, 0, 0, 0, 0, 0, 0, 0, 0}, &error));
    EXPECT_EQ(error, "not a clock message");
}

}  // namespace
}  // namespace net
