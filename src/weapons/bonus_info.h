// `BonusItem::BonusInfo`: the record of one battle bonus (what it gives, when it was announced, whose
// kill dropped it and the map point it stands on). The bonus component names it as its nested type;
// it lives here on its own so that the bonus announcements and payloads need no component. It
// travels as the custom network type 'B' (66):
//    0 amount          int32 BE
//    4 appearanceTime  float64 LE (network clock seconds)
//   12 ownerId         int32 BE (the destroyed vehicle's player id; 0 for a map bonus)
//   16 pointIndex      int32 BE, written only when it is 1 or more
// 16 bytes without a point and 20 with one; a record of any other length is refused. A plain
// value; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/net/field_codec.h"
#include "platform/net/value.h"

class BonusInfo {
public:
    static constexpr std::uint8_t TYPE_CODE = 'B';
    static constexpr std::size_t kBytesWithoutPoint = 16;

    BonusInfo() = default;
    BonusInfo(std::int32_t amount, std::int32_t pointIndex, double appearanceTime, std::int32_t ownerId)
        : amount(amount), appearanceTime(appearanceTime), pointIndex(pointIndex), ownerId(ownerId) {}

    // The fields every record carries; `pointIndex` follows only in the longer form.
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) {
        s("amount", m.amount)("appearanceTime", net::InOrder(m.appearanceTime, net::ByteOrder::Little));
        s("ownerId", m.ownerId);
    }

    static net::ByteArray Serialize(const BonusInfo& info);
    // Nothing when the bytes are no record; `error` then names the field that failed.
    static std::optional<BonusInfo> Deserialize(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // Registers 'B' with the networking package; a record that does not decode is dropped with one
    // log line.
    static void RegisterNetType();

    friend bool operator==(const BonusInfo&, const BonusInfo&) = default;

    std::int32_t amount = 0;
    double appearanceTime = 0.0;
    std::int32_t pointIndex = 0;
    std::int32_t ownerId = 0;
};
