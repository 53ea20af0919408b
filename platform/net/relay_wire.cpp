/*
 * Turns each request, delivery and clock message into a kind byte followed by its fields, and
 * reads them back. `RelayFields::Of` is the one description of the bodies, so writing and reading
 * can't disagree on a layout. For the two variants the kind comes from the alternative's position,
 * which ties the wire format to the order of types in `Request` and `Delivery`. Clock messages
 * have a fixed kind and their own pair of templates. On the way in, the `Reader` holds any failure
 * while fields are read, and `Finish` turns it into an empty result.
 */
#include "platform/net/relay_wire.h"

#include <type_traits>

#include "platform/net/field_codec.h"
#include "platform/net/reader.h"

namespace net {

namespace {

// Every message's fields, listed once and walked by `FieldWriter` and `FieldReader`.
struct RelayFields {
    // The order of the calls on `s` is the order on the wire, so moving, adding or dropping one
    // changes the format for both peers. An empty branch means the message is its kind byte alone.
    // The closing `static_assert` depends on `T`, so it fires only when a type without a branch is
    // used.
    template <class S, class M>
    static constexpr void Of(S& s, M& m) {
        using T = std::remove_const_t<M>;
        // Writing passes a const message and reading a mutable one; `T` has the const removed so
        // that one comparison serves both. `UpTo` names the last enumerator a field may hold, so
        // an enumerator added at the end of such an enum needs a change here too.
        if constexpr (std::is_same_v<T, RoomOptions>)
            s("MaxPlayers", m.MaxPlayers)("IsOpen", m.IsOpen)("IsVisible", m.IsVisible)
             ("CustomRoomProperties", m.CustomRoomProperties)
             ("CustomRoomPropertiesForLobby", m.CustomRoomPropertiesForLobby)
             ("EmptyRoomTtl", m.EmptyRoomTtl)("DeleteNullProperties", m.DeleteNullProperties)
             ("MasterOnlyPropertyPrefixes", m.MasterOnlyPropertyPrefixes)
             ("MasterOnlyPropertyKeys", m.MasterOnlyPropertyKeys);
        else if constexpr (std::is_same_v<T, RaiseEventOptions>)
            s("Receivers", UpTo(m.Receivers, ReceiverGroup::MasterClient))("TargetActors", m.TargetActors)
             ("CachingOption", UpTo(m.CachingOption, EventCaching::RemoveFromRoomCache));
        else if constexpr (std::is_same_v<T, PlayerInfo>)
            s("Actor", m.Actor)("UserId", m.UserId)("NickName", m.NickName)("Properties", m.Properties);
        else if constexpr (std::is_same_v<T, Region>) s("Code", m.Code)("Ping", m.Ping);
        else if constexpr (std::is_same_v<T, RoomInfo>)
            s("Name", m.Name)("PlayerCount", m.PlayerCount)("MaxPlayers", m.MaxPlayers)("IsOpen", m.IsOpen)
             ("IsVisible", m.IsVisible)("CustomProperties", m.CustomProperties);
        // requests
        else if constexpr (std::is_same_v<T, ConnectRequest>)
            s("AppId", m.AppId)("AppVersion", m.AppVersion)("UserId", m.UserId)("NickName", m.NickName);
        else if constexpr (std::is_same_v<T, CreateRoomRequest>)
            s("Name", m.Name)("Options", m.Options)("PlayerProperties", m.PlayerProperties);
        else if constexpr (std::is_same_v<T, JoinRoomRequest>) s("Name", m.Name)("PlayerProperties", m.PlayerProperties);
        else if constexpr (std::is_same_v<T, JoinRandomRoomRequest>)
            s("ExpectedProperties", m.ExpectedProperties)("MaxPlayers", m.MaxPlayers)
             ("PlayerProperties", m.PlayerProperties);
        else if constexpr (std::is_same_v<T, SetRoomPropertiesRequest>) s("Properties", m.Properties);
        else if constexpr (std::is_same_v<T, SetRoomStateRequest>) s("IsOpen", m.IsOpen)("IsVisible", m.IsVisible);
        else if constexpr (std::is_same_v<T, SetPlayerPropertiesRequest>) s("Actor", m.Actor)("Properties", m.Properties);
        else if constexpr (std::is_same_v<T, RaiseEventRequest>)
            s("Code", m.Code)("Content", m.Content)("Options", m.Options)("Reliable", m.Reliable);
        else if constexpr (std::is_same_v<T, SetMasterClientRequest> || std::is_same_v<T, CloseConnectionRequest>)
            s("Actor", m.Actor);
        else if constexpr (std::is_same_v<T, ClaimSceneViewIdRequest>) s("ViewId", m.ViewId);
        else if constexpr (std::is_same_v<T, LeaveRoomRequest> || std::is_same_v<T, DisconnectRequest>) {}
        // deliveries
        else if constexpr (std::is_same_v<T, ConnectedMessage>) s("Regions", m.Regions);
        else if constexpr (std::is_same_v<T, RoomListMessage>) s("Rooms", m.Rooms);
        else if constexpr (std::is_same_v<T, JoinedRoomMessage>)
            s("Created", m.Created)("Name", m.Name)("Options", m.Options)("Players", m.Players)
             ("LocalActor", m.LocalActor)("MasterClient", m.MasterClient)("LastSceneViewId", m.LastSceneViewId);
        else if constexpr (std::is_same_v<T, JoinFailedMessage>) s("WasCreate", m.WasCreate)("Message", m.Message);
        else if constexpr (std::is_same_v<T, PlayerEnteredMessage>) s("Player", m.Player);
        else if constexpr (std::is_same_v<T, PlayerLeftMessage>) s("Actor", m.Actor);
        else if constexpr (std::is_same_v<T, MasterClientChangedMessage>)
            s("Actor", m.Actor)("LastSceneViewId", m.LastSceneViewId);
        else if constexpr (std::is_same_v<T, RoomPropertiesMessage>)
            s("Changed", m.Changed)("IsOpen", m.IsOpen)("IsVisible", m.IsVisible);
        else if constexpr (std::is_same_v<T, PlayerPropertiesMessage>) s("Actor", m.Actor)("Changed", m.Changed);
        else if constexpr (std::is_same_v<T, EventMessage>)
            s("Code", m.Code)("Content", m.Content)("Sender", m.Sender)("ServerTime", m.ServerTime)
             ("Replayed", m.Replayed)("SenderWasMaster", m.SenderWasMaster);
        else if constexpr (std::is_same_v<T, DisconnectedMessage>)
            s("Cause", UpTo(m.Cause, DisconnectCause::ClosedByServer));
        else if constexpr (std::is_same_v<T, ErrorMessage>) s("Text", m.Text);
        else if constexpr (std::is_same_v<T, RoomListChangesMessage>) s("Changed", m.Changed)("Removed", m.Removed);
        else if constexpr (std::is_same_v<T, LeftRoomMessage>) {}
        else if constexpr (std::is_same_v<T, ClockPing>) s("ClientTime", m.ClientTime);
        else if constexpr (std::is_same_v<T, ClockPong>) s("ClientTime", m.ClientTime)("ServiceTime", m.ServiceTime);
        else static_assert(sizeof(T) == 0, "a message type without a field list");
    }
};

using Out = FieldWriter<RelayFields>;
using In = FieldReader<RelayFields>;

template <class V>
void EncodeVariant(Writer& writer, const V& message) {
    // The index counts from 0 and the kind from 1, so 0 never names a message: a
    // `CreateRoomRequest` is alternative 1 and goes out as 2. A type inserted in the middle of the
    // variant renumbers those after it.
    writer.WriteU8(static_cast<uint8_t>(message.index() + 1));
    Out out(writer);
    std::visit([&out](const auto& m) { out("", m); }, message);
}

// Turns the run-time index into a compile-time alternative by trying `I` = 0, 1, 2 and so on until
// it equals `index`. True means only that the kind exists; whether its fields were read well is
// left in the reader.
template <class V, size_t I = 0>
bool DecodeAlternative(In& in, size_t index, V& message) {
    if constexpr (I < std::variant_size_v<V>) {
        if (index != I) return DecodeAlternative<V, I + 1>(in, index, message);
        in("", message.template emplace<I>());
        return true;
    } else {
        // Past the last alternative: `Request` has 13, so kind 14 arrives here as index 13 and is
        // refused.
        return false;
    }
}

template <class T>
std::optional<T> Finish(Reader& r, T message, std::string* error) {
    // Leftover bytes are looked for only when the fields were read without failure, so this error
    // can't stand in for an earlier one.
    if (r.Ok() && !r.AtEnd()) r.Fail("bytes after the message");
    if (!r.Ok()) {
        if (error != nullptr) *error = r.Error();
        return std::nullopt;
    }
    return message;
}

template <class V>
std::optional<V> DecodeVariant(std::span<const uint8_t> bytes, std::string* error) {
    Reader r(bytes);
    const uint8_t kind = r.ReadU8();
    V message;
    In in(r);
    // An empty input has already failed the reader, so `Ok` is tested first to keep that error.
    // Kind 0 is caught before the subtraction, which would wrap it to a huge unsigned index.
    if (r.Ok() && (kind == 0 || !DecodeAlternative(in, kind - 1u, message))) r.Fail("unknown message kind");
    return Finish(r, std::move(message), error);
}

template <class T>
void EncodeClock(Writer& writer, const T& message) {
    writer.WriteU8(kClockMessageKind);
    Out out(writer);
    out("", message);
}

template <class T>
std::optional<T> DecodeClock(std::span<const uint8_t> bytes, std::string* error) {
    Reader r(bytes);
    // Ping and pong share this kind, so the byte doesn't tell them apart; the caller picks `T`. If
    // it picks wrongly the length decides: a pong's 16 body bytes read as a ping leave 8 over and
    // are refused.
    if (r.ReadU8() != kClockMessageKind) r.Fail("not a clock message");
    T message;
    In in(r);
    in("", message);
    return Finish(r, message, error);
}

}  // namespace

void EncodeRequest(Writer& writer, const Request& request) { EncodeVariant(writer, request); }
void EncodeDelivery(Writer& writer, const Delivery& delivery) { EncodeVariant(writer, delivery); }
void EncodeClockPing(Writer& writer, const ClockPing& ping) { EncodeClock(writer, ping); }
void EncodeClockPong(Writer& writer, const ClockPong& pong) { EncodeClock(writer, pong); }

std::optional<Request> DecodeRequest(std::span<const uint8_t> bytes, std::string* error) {
    return DecodeVariant<Request>(bytes, error);
}
std::optional<Delivery> DecodeDelivery(std::span<const uint8_t> bytes, std::string* error) {
    return DecodeVariant<Delivery>(bytes, error);
}
std::optional<ClockPing> DecodeClockPing(std::span<const uint8_t> bytes, std::string* error) {
    return DecodeClock<ClockPing>(bytes, error);
}
std::optional<ClockPong> DecodeClockPong(std::span<const uint8_t> bytes, std::string* error) {
    return DecodeClock<ClockPong>(bytes, error);
}

}  // namespace net
