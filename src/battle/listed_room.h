// `ListedRoom`: the lobby-visible properties of one listed room as the matchmakers read them. The
// room list carries other clients' words, so a room whose "lv", "mp", "gm" or "cntr" (two team
// records) is missing or mistyped does not read; "rp", "bcn" and "plc" absent read 0. A view of the
// listing it was read from; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/net/room_options.h"
#include "src/battle/room_country_info.h"

struct ListedRoom {
    // None when a needed property is missing or mistyped.
    static std::optional<ListedRoom> Read(const net::RoomInfo& room);

    // An integer property of any integer kind up to 32 bits; none when missing or of another kind.
    static std::optional<std::int32_t> IntProperty(const net::Hashtable& properties, std::string_view key);
    // The team records of "cntr"; none when missing or when an element is no team record.
    static std::optional<std::vector<RoomCountryInfo>> Countries(const net::Hashtable& properties);

    const net::RoomInfo* info = nullptr;
    std::int32_t level = 0;
    std::int32_t mapId = 0;
    std::int32_t gameMode = 0;
    std::int32_t reservedPlaces = 0;
    std::int32_t bots = 0;
    std::vector<RoomCountryInfo> countries;
    // "pl", when the room is a platoon's.
    std::optional<std::int32_t> platoonId;
    std::int32_t platoonPlayers = 0;
};
