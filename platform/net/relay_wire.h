// The wire form of the room messages between a relay client and the relay: one ENet packet is one
// message. Requests go up, deliveries come down, and a clock ping/pong pair lets the client estimate
// the relay's room clock. Stateless functions; any thread. Each message's fields are listed once and
// walked both ways (field_codec.h). Decoders read through the sticky `Reader`, refuse anything
// malformed (unknown kind, enum out of range, bool not 0/1, trailing bytes), name the field that
// failed and never reserve more than the input can fill.
//
// Every message is u8 kind | body. Integers and floats are big-endian. Field forms:
//   str    u32 length | UTF-8 bytes          value  value_codec.h form (tag | body)
//   table  u32 count | count x (str key | value)
//   bool   u8 0 or 1                         actors u32 count | count x i32
//   opts   i32 MaxPlayers | bool IsOpen | bool IsVisible | table CustomRoomProperties |
//          u32 count | count x str (lobby keys) | i32 EmptyRoomTtl | bool DeleteNullProperties
//   player i32 Actor | str UserId | str NickName | table Properties
//
// Client to relay (kind = index in `Request` + 1):
//   1 Connect        str AppId | str AppVersion | str UserId | str NickName
//   2 CreateRoom     str Name | opts | table PlayerProperties
//   3 JoinRoom       str Name | table PlayerProperties
//   4 JoinRandomRoom table ExpectedProperties | i32 MaxPlayers | table PlayerProperties
//   5 LeaveRoom      -
//   6 SetRoomProps   table Properties
//   7 SetRoomState   bool IsOpen | bool IsVisible
//   8 SetPlayerProps i32 Actor | table Properties
//   9 RaiseEvent     u8 Code | value Content | u8 Receivers (0..2) | actors TargetActors |
//                    u8 CachingOption (0..3) | bool Reliable
//  10 SetMaster      i32 Actor          11 CloseConnection i32 Actor
//  12 ClaimViewId    i32 ViewId         13 Disconnect      -
// 127 ClockPing      f64 ClientTime
//
// Relay to client (kind = index in `Delivery` + 1):
//   1 Connected      u32 count | count x (str Code | i32 Ping)
//   2 RoomList       u32 count | count x (str Name | i32 PlayerCount | i32 MaxPlayers | bool IsOpen |
//                    bool IsVisible | table CustomProperties)
//   3 JoinedRoom     bool Created | str Name | opts | u32 count | count x player | i32 LocalActor |
//                    i32 MasterClient | i32 LastSceneViewId
//   4 JoinFailed     bool WasCreate | str Message
//   5 PlayerEntered  player             6 PlayerLeft   i32 Actor
//   7 MasterChanged  i32 Actor | i32 LastSceneViewId
//   8 RoomProps      table Changed | bool IsOpen | bool IsVisible
//   9 PlayerProps    i32 Actor | table Changed
//  10 Event          u8 Code | value Content | i32 Sender | f64 ServerTime
//  11 LeftRoom       -                  12 Disconnected u8 Cause (a `DisconnectCause`)
//  13 Error          str Text
//  14 RoomListChanges u32 count | count x room (as in RoomList) | u32 count | count x str (removed)
// 127 ClockPong      f64 ClientTime (echoed) | f64 ServiceTime
//
// Example: SetMaster to actor 2 is 0a 00 00 00 02; a clock ping at 0.5 s is 7f 3f e0 00 00 00 00 00 00.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/net/room_messages.h"
#include "platform/net/writer.h"

namespace net {

inline constexpr uint8_t kClockMessageKind = 127;

// The client's clock reading, echoed by the relay with the room clock at the moment it answered.
struct ClockPing {
    double ClientTime = 0.0;
    bool operator==(const ClockPing&) const = default;
};
struct ClockPong {
    double ClientTime = 0.0;
    double ServiceTime = 0.0;
    bool operator==(const ClockPong&) const = default;
};

void EncodeRequest(Writer& writer, const Request& request);
void EncodeDelivery(Writer& writer, const Delivery& delivery);
void EncodeClockPing(Writer& writer, const ClockPing& ping);
void EncodeClockPong(Writer& writer, const ClockPong& pong);

// Each decodes exactly one whole message; on failure `error` (when given) names what failed.
std::optional<Request> DecodeRequest(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<Delivery> DecodeDelivery(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<ClockPing> DecodeClockPing(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<ClockPong> DecodeClockPong(std::span<const uint8_t> bytes, std::string* error = nullptr);

// The kind byte of a message (0 for an empty one), to tell clock messages from the rest.
inline uint8_t MessageKind(std::span<const uint8_t> bytes) { return bytes.empty() ? 0 : bytes[0]; }

}  // namespace net
