// `RoomCountryInfo`: the country and player count of one team of a room. A room keeps two of them
// in its property "cntr", which the room list shows, so the matchmaker can keep players of the
// special countries in teams of their own. Plain value; main thread.
//
// It travels as the custom network type 'R' (82), always exactly 10 bytes:
//    0 players   int32 big-endian
//    4 n         int32 little-endian: byte count of the country code, 0 to 2
//    8 country   n bytes of UTF-8, then 2 - n zero bytes
// so a team's code is the empty text, "**" or a two-letter code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/field_codec.h"
#include "platform/net/value.h"

class RoomCountryInfo {
public:
    static constexpr std::uint8_t TYPE_CODE = 'R';
    static constexpr std::size_t kBytes = 10;
    static constexpr std::size_t kMaxCountryBytes = 2;

    RoomCountryInfo() = default;
    RoomCountryInfo(std::string country, std::int32_t players) : countryName(std::move(country)), players(players) {}
    RoomCountryInfo(const RoomCountryInfo& other, std::int32_t playersDelta)
        : countryName(other.countryName), players(other.players + playersDelta) {}

    // Still open to every country.
    bool IsShared() const { return countryName.empty(); }
    // Open to a player of `code` (the profile's code, corrected for the game mode first).
    bool DoesForCountry(std::string_view code) const;
    std::string ToString() const;

    // Empty bytes (which every reader refuses) and `error` set when the code is longer than 2 bytes.
    static net::ByteArray Serialize(const RoomCountryInfo& info, std::string* error = nullptr);
    // None, with `error` naming what failed, unless `bytes` are exactly one record of valid UTF-8.
    static std::optional<RoomCountryInfo> Deserialize(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    // The record read from a listed or current room's value: a registered 'R' object, or raw 'R'
    // bytes as an in-process room hands them on.
    static std::optional<RoomCountryInfo> FromValue(const net::Value& value);
    net::Value ToValue() const;

    template <class S, class M>
    static constexpr void Fields(S& s, M& m) {
        s("players", m.players)("countryName", net::InOrder(m.countryName, net::ByteOrder::Little));
    }

    std::string countryName;
    std::int32_t players = 0;

    bool operator==(const RoomCountryInfo&) const = default;
};
