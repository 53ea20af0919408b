/*
 * Turns one room's property table into a typed record, or into nothing at the first property that
 * does not fit. `Read` takes the required properties first, then those that may be absent, and
 * fills the record only when both groups have passed.
 */
#include "src/battle/listed_room.h"

std::optional<std::int32_t> ListedRoom::IntProperty(const net::Hashtable& properties, std::string_view key) {
    const net::Value* value = properties.Find(key);
    if (value == nullptr) return std::nullopt;
    switch (value->Type()) {
        // A wider integer, a string or any other kind gives none; nothing is converted.
        case net::ValueType::Byte:
        case net::ValueType::Short:
        case net::ValueType::Int: return value->AsInt();
        default: return std::nullopt;
    }
}

std::optional<std::vector<RoomCountryInfo>> ListedRoom::Countries(const net::Hashtable& properties) {
    const net::Value* value = properties.Find("cntr");
    const net::ObjectArray* elements = value != nullptr ? value->Get<net::ObjectArray>() : nullptr;
    // A missing "cntr" and one that is not an object array both arrive here as null.
    if (elements == nullptr) return std::nullopt;
    std::vector<RoomCountryInfo> countries;
    countries.reserve(elements->size());
    for (const net::Value& element : *elements) {
        std::optional<RoomCountryInfo> info = RoomCountryInfo::FromValue(element);
        // One bad element refuses the whole list, so positions in the result match those in the
        // property.
        if (!info) return std::nullopt;
        countries.push_back(std::move(*info));
    }
    return countries;
}

std::optional<ListedRoom> ListedRoom::Read(const net::RoomInfo& room) {
    const net::Hashtable& properties = room.CustomProperties;
    const auto level = IntProperty(properties, "lv");
    const auto mapId = IntProperty(properties, "mp");
    const auto gameMode = IntProperty(properties, "gm");
    auto countries = Countries(properties);
    // An empty "cntr" array passes `Countries` and is refused here by its size.
    if (!level || !mapId || !gameMode || !countries || countries->size() != 2) return std::nullopt;
    // Absent and mistyped differ: without "bcn" the room reads 0 bots, with a string there it is
    // dropped.
    const auto optional = [&properties](std::string_view key) -> std::optional<std::int32_t> {
        if (!properties.Contains(key)) return 0;
        return IntProperty(properties, key);
    };
    const auto reserved = optional("rp");
    const auto bots = optional("bcn");
    const auto platoonPlayers = optional("plc");
    if (!reserved || !bots || !platoonPlayers) return std::nullopt;
    ListedRoom listed;
    // Borrowed, not copied: the record must not be used after `room` is gone.
    listed.info = &room;
    listed.level = *level;
    listed.mapId = *mapId;
    listed.gameMode = *gameMode;
    listed.reservedPlaces = *reserved;
    listed.bots = *bots;
    listed.countries = std::move(*countries);
    if (properties.Contains("pl")) {
        listed.platoonId = IntProperty(properties, "pl");
        if (!listed.platoonId) return std::nullopt;
    }
    listed.platoonPlayers = *platoonPlayers;
    return listed;
}
