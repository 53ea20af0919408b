#include "platform/net/relay_wire.h"

#include <gtest/gtest.h>

#include "tests/testing/hex.h"

namespace net {
namespace {

using kr_test::Hex;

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
    o.IsOpen = false;
    o.IsVisible = false;
    o.CustomRoomProperties = Hashtable{{"map", Value("desert")}, {"t", Value(int32_t{3})}};
    o.CustomRoomPropertiesForLobby = {"map"};
    o.EmptyRoomTtl = 5000;
    o.DeleteNullProperties = false;
    o.MasterOnlyPropertyPrefixes = {"bt"};
    o.MasterOnlyPropertyKeys = {"lm"};
    return o;
}

PlayerInfo SomePlayer() { return {2, "u2", "Nick", Hashtable{{"team", Value(uint8_t{1})}}}; }

// One of every request, with fields off their defaults, so a field left out of a list shows.
std::vector<Request> AllRequests() {
    RaiseEventOptions targeted{ReceiverGroup::MasterClient, {2, 3}, EventCaching::AddToRoomCacheGlobal};
    return {ConnectRequest{"app", "v1", "user", "nick"},
            CreateRoomRequest{"r", SomeOptions(), Hashtable{{"k", Value(1.5)}}},
            JoinRoomRequest{"r", Hashtable{{"k", Value(true)}}},
            JoinRandomRoomRequest{Hashtable{{"map", Value("desert")}}, 8, Hashtable{{"p", Value(int32_t{1})}}},
            LeaveRoomRequest{},
            SetRoomPropertiesRequest{Hashtable{{"gone", Value()}}},
            SetRoomStateRequest{false, false},
            SetPlayerPropertiesRequest{4, Hashtable{{"score", Value(int64_t{1} << 40)}}},
            RaiseEventRequest{7, Value(ObjectArray{Value(int32_t{1}), Value("x")}), targeted, false},
            SetMasterClientRequest{2},
            CloseConnectionRequest{3},
            ClaimSceneViewIdRequest{42},
            DisconnectRequest{}};
}

std::vector<Delivery> AllDeliveries() {
    return {ConnectedMessage{{{"eu", 12}, {"us", -1}}},
            RoomListMessage{{RoomInfo{"r", 3, 10, false, false, Hashtable{{"map", Value("desert")}}}}},
            JoinedRoomMessage{true, "r", SomeOptions(), {SomePlayer(), {5, "u5", "", {}}}, 5, 2, 17},
            JoinFailedMessage{true, "the room is full"},
            PlayerEnteredMessage{SomePlayer()},
            PlayerLeftMessage{3},
            MasterClientChangedMessage{4, 99},
            RoomPropertiesMessage{Hashtable{{"t", Value(int16_t{-2})}}, false, false},
            PlayerPropertiesMessage{2, Hashtable{{"hp", Value(0.25f)}}},
            EventMessage{9, Value(engine::Vector3{1, 2, 3}), 2, 12.5, true},
            LeftRoomMessage{},
            DisconnectedMessage{DisconnectCause::ClosedByMaster},
            ErrorMessage{"refused"},
            RoomListChangesMessage{{RoomInfo{"r", 3, 10, true, true, Hashtable{{"map", Value("desert")}}}}, {"gone"}}};
}

// Decoded records are compared field by field, so a field that a list leaves out (and so neither
// writes nor reads) comes back at its default and shows.
TEST(RelayWireTest, EveryRequestAndDeliveryRoundTripsFieldByField) {
    for (const Request& r : AllRequests()) {
        std::string error;
        auto back = DecodeRequest(Encoded(r), &error);
        ASSERT_TRUE(back) << "request " << r.index() << ": " << error;
        EXPECT_TRUE(*back == r) << "request " << r.index();
    }
    for (const Delivery& d : AllDeliveries()) {
        std::string error;
        auto back = DecodeDelivery(Encoded(d), &error);
        ASSERT_TRUE(back) << "delivery " << d.index() << ": " << error;
        EXPECT_TRUE(*back == d) << "delivery " << d.index();
    }
    Writer w;
    EncodeClockPing(w, {0.25});
    EXPECT_EQ(DecodeClockPing(w.Bytes()), ClockPing{0.25});
    w.Clear();
    EncodeClockPong(w, {0.25, 7.5});
    EXPECT_EQ(DecodeClockPong(w.Bytes()), (ClockPong{0.25, 7.5}));
}

// Every kind with its number (the first byte) and its whole layout, so a kind moved in the variant
// or a field moved or dropped in a list changes a row.
TEST(RelayWireTest, EveryKindHasItsNumberAndGoldenBytes) {
    RoomOptions options;  // max 4 | closed | visible | no properties | lobby key "m" | ttl 1 | keep nulls
    options.MaxPlayers = 4;
    options.IsOpen = false;
    options.CustomRoomPropertiesForLobby = {"m"};
    options.EmptyRoomTtl = 1;
    options.DeleteNullProperties = false;
    const RaiseEventOptions toMaster{ReceiverGroup::MasterClient, {3}, EventCaching::AddToRoomCache};
    struct RequestRow {
        Request message;
        const char* hex;
    };
    const RequestRow requests[] = {
        // 1 | "a" | "v" | "u" | "n"
        {ConnectRequest{"a", "v", "u", "n"}, "01 00 00 00 01 61 00 00 00 01 76 00 00 00 01 75 00 00 00 01 6E"},
        // 2 | "r" | 4 | 0 | 1 | {} | ["m"] | 1 | 0 | no master-only prefixes [] | nor keys [] | {}
        {CreateRoomRequest{"r", options, {}},
         "02 00 00 00 01 72 00 00 00 04 00 01 00 00 00 00 00 00 00 01 00 00 00 01 6D 00 00 00 01 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00"},
        // 3 | "r" | {"k": Bool true}
        {JoinRoomRequest{"r", Hashtable{{"k", Value(true)}}}, "03 00 00 00 01 72 00 00 00 01 00 00 00 01 6B 01 01"},
        // 4 | {} | 8 | {}
        {JoinRandomRoomRequest{{}, 8, {}}, "04 00 00 00 00 00 00 00 08 00 00 00 00"},
        {LeaveRoomRequest{}, "05"},
        // 6 | {"k": Null}
        {SetRoomPropertiesRequest{Hashtable{{"k", Value()}}}, "06 00 00 00 01 00 00 00 01 6B 00"},
        {SetRoomStateRequest{false, true}, "07 00 01"},
        // 8 | actor 4 | {}
        {SetPlayerPropertiesRequest{4, {}}, "08 00 00 00 04 00 00 00 00"},
        // 9 | code 7 | Byte 1 | master | targets [3] | cached | unreliable
        {RaiseEventRequest{7, Value(uint8_t{1}), toMaster, false}, "09 07 02 01 02 00 00 00 01 00 00 00 03 01 00"},
        {SetMasterClientRequest{2}, "0A 00 00 00 02"},
        {CloseConnectionRequest{3}, "0B 00 00 00 03"},
        {ClaimSceneViewIdRequest{42}, "0C 00 00 00 2A"},
        {DisconnectRequest{}, "0D"},
    };
    ASSERT_EQ(std::size(requests), std::variant_size_v<Request>);
    for (const RequestRow& row : requests) {
        EXPECT_EQ(Hex(Encoded(row.message)), row.hex) << "request " << row.message.index();
        EXPECT_EQ(Encoded(row.message)[0], row.message.index() + 1);
    }

    struct DeliveryRow {
        Delivery message;
        const char* hex;
    };
    const DeliveryRow deliveries[] = {
        // 1 | 1 region: "eu" | ping 12
        {ConnectedMessage{{{"eu", 12}}}, "01 00 00 00 01 00 00 00 02 65 75 00 00 00 0C"},
        // 2 | 1 room: "r" | 3 players | of 10 | closed | visible | {}
        {RoomListMessage{{RoomInfo{"r", 3, 10, false, true, {}}}},
         "02 00 00 00 01 00 00 00 01 72 00 00 00 03 00 00 00 0A 00 01 00 00 00 00"},
        // 3 | created | "r" | default options (0 | 1 | 1 | {} | [] | 0 | 1 | [] | []) | 1 player (1 | "u" | "n" | {}) |
        //   local 1 | master 1 | last view id 5
        {JoinedRoomMessage{true, "r", RoomOptions{}, {PlayerInfo{1, "u", "n", {}}}, 1, 1, 5},
         "03 01 00 00 00 01 72 00 00 00 00 01 01 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 "
         "00 00 00 01 00 00 00 01 00 00 00 01 75 00 00 00 01 6E 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00 05"},
        // 4 | was create | "x"
        {JoinFailedMessage{true, "x"}, "04 01 00 00 00 01 78"},
        // 5 | actor 2 | "u" | "" | {}
        {PlayerEnteredMessage{PlayerInfo{2, "u", "", {}}}, "05 00 00 00 02 00 00 00 01 75 00 00 00 00 00 00 00 00"},
        {PlayerLeftMessage{3}, "06 00 00 00 03"},
        // 7 | actor 4 | last view id 99
        {MasterClientChangedMessage{4, 99}, "07 00 00 00 04 00 00 00 63"},
        // 8 | {} | closed | visible
        {RoomPropertiesMessage{{}, false, true}, "08 00 00 00 00 00 01"},
        {PlayerPropertiesMessage{2, {}}, "09 00 00 00 02 00 00 00 00"},
        // 10 | code 9 | Short -2 | sender 2 | server time 0.5 | replayed | sent by the master
        {EventMessage{9, Value(int16_t{-2}), 2, 0.5, true, true}, "0A 09 03 FF FE 00 00 00 02 3F E0 00 00 00 00 00 00 01 01"},
        {LeftRoomMessage{}, "0B"},
        {DisconnectedMessage{DisconnectCause::ServerTimeout}, "0C 04"},
        {ErrorMessage{"x"}, "0D 00 00 00 01 78"},
        // 14 | 1 changed: "r" | 2 players | of 4 | open | visible | {} | 1 removed: "g"
        {RoomListChangesMessage{{RoomInfo{"r", 2, 4, true, true, {}}}, {"g"}},
         "0E 00 00 00 01 00 00 00 01 72 00 00 00 02 00 00 00 04 01 01 00 00 00 00 00 00 00 01 00 00 00 01 67"},
    };
    ASSERT_EQ(std::size(deliveries), std::variant_size_v<Delivery>);
    for (const DeliveryRow& row : deliveries) {
        EXPECT_EQ(Hex(Encoded(row.message)), row.hex) << "delivery " << row.message.index();
        EXPECT_EQ(Encoded(row.message)[0], row.message.index() + 1);
    }

    // 127 | client time 0.5 | service time 2.0
    Writer w;
    EncodeClockPong(w, {0.5, 2.0});
    EXPECT_EQ(Hex(w.Bytes()), "7F 3F E0 00 00 00 00 00 00 40 00 00 00 00 00 00 00");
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
        {{0x07, 0x02, 0x01}, "IsOpen: bool that is neither 0 nor 1"},
        // raise with receivers 3
        {{0x09, 0x04, 0x00, 0x03, 0, 0, 0, 0, 0x00, 0x01}, "Options.Receivers: enumeration value out of range"},
        // raise claiming a billion target actors
        {{0x09, 0x04, 0x00, 0x00, 0x40, 0, 0, 0, 0x00, 0x01}, "Options.TargetActors: count larger than the message"},
        // room properties with the same key twice
        {{0x06, 0, 0, 0, 2, 0, 0, 0, 1, 'k', 0x00, 0, 0, 0, 1, 'k', 0x00}, "Properties: hashtable key repeated"},
        // set master cut inside the actor
        {{0x0a, 0, 0}, "Actor: truncated 32-bit value"},
    };
    for (const Case& c : requests) {
        std::string error;
        EXPECT_FALSE(DecodeRequest(c.bytes, &error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_FALSE(DecodeDelivery(std::vector<uint8_t>{0x0c, 0x07}, &error));  // cause past the last
    EXPECT_EQ(error, "Cause: enumeration value out of range");
    // connected: one region whose code claims 9 bytes and has 4
    EXPECT_FALSE(DecodeDelivery(std::vector<uint8_t>{0x01, 0, 0, 0, 1, 0, 0, 0, 9, 'e', 'u', 0, 0}, &error));
    EXPECT_EQ(error, "Regions.Code: string longer than the message");
    EXPECT_FALSE(DecodeClockPing(std::vector<uint8_t>{0x01, 0, 0, 0, 0, 0, 0, 0, 0}, &error));
    EXPECT_EQ(error, "not a clock message");
}

}  // namespace
}  // namespace net
