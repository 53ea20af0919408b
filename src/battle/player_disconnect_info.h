// `Disconnect::PlayerDisconnectInfo`: one seat the master holds for a dropped player, kept in the
// room property "bs" as an array of custom network type 'D' (68). Exactly 12 bytes, big-endian:
//    0 InnerId        int32   (the dropped player's profile id)
//    4 ReconnectTill  float32 (network clock seconds until which the seat is held)
//    8 TeamId         int32
// Any other length is refused. A plain value; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/net/field_codec.h"
#include "platform/net/value.h"

namespace Disconnect {

class PlayerDisconnectInfo {
public:
    static constexpr std::uint8_t TYPE_CODE = 'D';
    static constexpr std::size_t kBytes = 12;

    PlayerDisconnectInfo() = default;
    PlayerDisconnectInfo(std::int32_t innerId, float reconnectTill, std::int32_t teamId)
        : InnerId(innerId), ReconnectTill(reconnectTill), TeamId(teamId) {}

    template <class S, class M>
    static constexpr void Fields(S& s, M& m) {
        s("InnerId", m.InnerId)("ReconnectTill", m.ReconnectTill)("TeamId", m.TeamId).End();
    }

    static net::ByteArray Serialize(const PlayerDisconnectInfo& info);
    // Nothing when the bytes are no record; `error` then names the field that failed.
    static std::optional<PlayerDisconnectInfo> Deserialize(std::span<const std::uint8_t> bytes,
                                                           std::string* error = nullptr);
    // Registers 'D' with the networking package; a record that does not decode is dropped with one
    // log line.
    static void RegisterNetType();

    friend bool operator==(const PlayerDisconnectInfo&, const PlayerDisconnectInfo&) = default;

    std::int32_t InnerId = 0;
    float ReconnectTill = 0.0f;
    std::int32_t TeamId = 0;
};

}  // namespace Disconnect
