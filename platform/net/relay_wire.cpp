#include "platform/net/relay_wire.h"

#include <type_traits>

#include "platform/net/reader.h"
#include "platform/net/value_codec.h"

namespace net {

namespace {

// Each message's fields are listed once, in `Fields`, and walked by a writing or a reading visitor,
// so the encoder and the decoder cannot drift apart.

constexpr uint8_t MaxOf(ReceiverGroup) { return static_cast<uint8_t>(ReceiverGroup::MasterClient); }
constexpr uint8_t MaxOf(EventCaching) { return static_cast<uint8_t>(EventCaching::RemoveFromRoomCache); }
constexpr uint8_t MaxOf(DisconnectCause) { return static_cast<uint8_t>(DisconnectCause::ClosedByServer); }

// Smallest encoded size of one list element, checked against the input before anything is reserved.
template <class T> inline constexpr size_t kMinSize = 1;
template <> inline constexpr size_t kMinSize<std::string> = 4;
template <> inline constexpr size_t kMinSize<int32_t> = 4;
template <> inline constexpr size_t kMinSize<Region> = 8;
template <> inline constexpr size_t kMinSize<RoomInfo> = 18;
template <> inline constexpr size_t kMinSize<PlayerInfo> = 16;
constexpr size_t kMinTableEntrySize = 5;  // empty key and a null value

class Out;
class In;

template <class S, class M>
void Fields(S& s, M& m) {
    using T = std::remove_const_t<M>;
    if constexpr (std::is_same_v<T, RoomOptions>)
        s(m.MaxPlayers, m.IsOpen, m.IsVisible, m.CustomRoomProperties, m.CustomRoomPropertiesForLobby,
          m.EmptyRoomTtl, m.DeleteNullProperties);
    else if constexpr (std::is_same_v<T, RaiseEventOptions>) s(m.Receivers, m.TargetActors, m.CachingOption);
    else if constexpr (std::is_same_v<T, PlayerInfo>) s(m.Actor, m.UserId, m.NickName, m.Properties);
    else if constexpr (std::is_same_v<T, Region>) s(m.Code, m.Ping);
    else if constexpr (std::is_same_v<T, RoomInfo>)
        s(m.Name, m.PlayerCount, m.MaxPlayers, m.IsOpen, m.IsVisible, m.CustomProperties);
    // requests
    else if constexpr (std::is_same_v<T, ConnectRequest>) s(m.AppId, m.AppVersion, m.UserId, m.NickName);
    else if constexpr (std::is_same_v<T, CreateRoomRequest>) s(m.Name, m.Options, m.PlayerProperties);
    else if constexpr (std::is_same_v<T, JoinRoomRequest>) s(m.Name, m.PlayerProperties);
    else if constexpr (std::is_same_v<T, JoinRandomRoomRequest>) s(m.ExpectedProperties, m.MaxPlayers, m.PlayerProperties);
    else if constexpr (std::is_same_v<T, SetRoomPropertiesRequest>) s(m.Properties);
    else if constexpr (std::is_same_v<T, SetRoomStateRequest>) s(m.IsOpen, m.IsVisible);
    else if constexpr (std::is_same_v<T, SetPlayerPropertiesRequest>) s(m.Actor, m.Properties);
    else if constexpr (std::is_same_v<T, RaiseEventRequest>) s(m.Code, m.Content, m.Options, m.Reliable);
    else if constexpr (std::is_same_v<T, SetMasterClientRequest> || std::is_same_v<T, CloseConnectionRequest>) s(m.Actor);
    else if constexpr (std::is_same_v<T, ClaimSceneViewIdRequest>) s(m.ViewId);
    else if constexpr (std::is_same_v<T, LeaveRoomRequest> || std::is_same_v<T, DisconnectRequest>) {}
    // deliveries
    else if constexpr (std::is_same_v<T, ConnectedMessage>) s(m.Regions);
    else if constexpr (std::is_same_v<T, RoomListMessage>) s(m.Rooms);
    else if constexpr (std::is_same_v<T, JoinedRoomMessage>)
        s(m.Created, m.Name, m.Options, m.Players, m.LocalActor, m.MasterClient, m.LastSceneViewId);
    else if constexpr (std::is_same_v<T, JoinFailedMessage>) s(m.WasCreate, m.Message);
    else if constexpr (std::is_same_v<T, PlayerEnteredMessage>) s(m.Player);
    else if constexpr (std::is_same_v<T, PlayerLeftMessage>) s(m.Actor);
    else if constexpr (std::is_same_v<T, MasterClientChangedMessage>) s(m.Actor, m.LastSceneViewId);
    else if constexpr (std::is_same_v<T, RoomPropertiesMessage>) s(m.Changed, m.IsOpen, m.IsVisible);
    else if constexpr (std::is_same_v<T, PlayerPropertiesMessage>) s(m.Actor, m.Changed);
    else if constexpr (std::is_same_v<T, EventMessage>) s(m.Code, m.Content, m.Sender, m.ServerTime);
    else if constexpr (std::is_same_v<T, DisconnectedMessage>) s(m.Cause);
    else if constexpr (std::is_same_v<T, ErrorMessage>) s(m.Text);
    else if constexpr (std::is_same_v<T, RoomListChangesMessage>) s(m.Changed, m.Removed);
    else if constexpr (std::is_same_v<T, LeftRoomMessage>) {}
    else if constexpr (std::is_same_v<T, ClockPing>) s(m.ClientTime);
    else if constexpr (std::is_same_v<T, ClockPong>) s(m.ClientTime, m.ServiceTime);
    else static_assert(sizeof(T) == 0, "a message type without a field list");
}

class Out {
public:
    explicit Out(Writer& w) : m_w(w) {}

    template <class... F>
    void operator()(const F&... fields) { (Field(fields), ...); }

private:
    void Field(const std::string& v) { m_w.WriteString(v); }
    void Field(int32_t v) { m_w.WriteI32(v); }
    void Field(uint8_t v) { m_w.WriteU8(v); }
    void Field(bool v) { m_w.WriteU8(v ? 1 : 0); }
    void Field(double v) { m_w.WriteF64(v); }
    void Field(const Value& v) { EncodeValue(m_w, v); }
    void Field(const Hashtable& table) {
        m_w.WriteU32(static_cast<uint32_t>(table.Size()));
        for (const auto& [key, value] : table) {
            m_w.WriteString(key);
            EncodeValue(m_w, value);
        }
    }
    template <class E>
        requires std::is_enum_v<E>
    void Field(const E& e) { m_w.WriteU8(static_cast<uint8_t>(e)); }
    template <class T>
    void Field(const std::vector<T>& items) {
        m_w.WriteU32(static_cast<uint32_t>(items.size()));
        for (const T& item : items) Field(item);
    }
    template <class T>
    void Field(const T& record) { Fields(*this, record); }

    Writer& m_w;
};

class In {
public:
    explicit In(Reader& r) : m_r(r) {}

    template <class... F>
    void operator()(F&... fields) { (Field(fields), ...); }

private:
    void Field(std::string& v) { v = m_r.ReadString(); }
    void Field(int32_t& v) { v = m_r.ReadI32(); }
    void Field(uint8_t& v) { v = m_r.ReadU8(); }
    void Field(bool& v) {
        const uint8_t b = m_r.ReadU8();
        if (b > 1) m_r.Fail("bool that is neither 0 nor 1");
        v = b == 1;
    }
    void Field(double& v) { v = m_r.ReadF64(); }
    void Field(Value& v) { v = DecodeValue(m_r); }
    void Field(Hashtable& table) {
        const uint32_t count = m_r.ReadCount(kMinTableEntrySize);
        table.Reserve(count);
        for (uint32_t i = 0; i < count && m_r.Ok(); ++i) {
            std::string key = m_r.ReadString();
            Value value = DecodeValue(m_r);
            if (m_r.Ok() && table.Contains(key)) m_r.Fail("table key repeated");
            table.Set(std::move(key), std::move(value));
        }
    }
    template <class E>
        requires std::is_enum_v<E>
    void Field(E& e) {
        const uint8_t v = m_r.ReadU8();
        if (v > MaxOf(E{})) m_r.Fail("enumeration value out of range");
        e = static_cast<E>(v);
    }
    template <class T>
    void Field(std::vector<T>& items) {
        const uint32_t count = m_r.ReadCount(kMinSize<T>);
        items.reserve(count);
        for (uint32_t i = 0; i < count && m_r.Ok(); ++i) Field(items.emplace_back());
    }
    template <class T>
    void Field(T& record) { Fields(*this, record); }

    Reader& m_r;
};

template <class V>
void EncodeVariant(Writer& writer, const V& message) {
    writer.WriteU8(static_cast<uint8_t>(message.index() + 1));
    Out out(writer);
    std::visit([&out](const auto& m) { Fields(out, m); }, message);
}

template <class V, size_t I = 0>
bool DecodeAlternative(In& in, size_t index, V& message) {
    if constexpr (I < std::variant_size_v<V>) {
        if (index != I) return DecodeAlternative<V, I + 1>(in, index, message);
        Fields(in, message.template emplace<I>());
        return true;
    } else {
        return false;
    }
}

template <class T>
std::optional<T> Finish(Reader& r, T message, std::string* error) {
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
    if (r.Ok() && (kind == 0 || !DecodeAlternative(in, kind - 1u, message))) r.Fail("unknown message kind");
    return Finish(r, std::move(message), error);
}

template <class T>
void EncodeClock(Writer& writer, const T& message) {
    writer.WriteU8(kClockMessageKind);
    Out out(writer);
    Fields(out, message);
}

template <class T>
std::optional<T> DecodeClock(std::span<const uint8_t> bytes, std::string* error) {
    Reader r(bytes);
    if (r.ReadU8() != kClockMessageKind) r.Fail("not a clock message");
    T message;
    In in(r);
    Fields(in, message);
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
