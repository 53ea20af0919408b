/*
 * Converts between the map and its JSON text, reading strictly: one bad member rejects the whole
 * text, so a caller never gets part of a map.
 */
#include "src/friends/id_map_text.h"

#include <charconv>

#include "platform/engine/json.h"

std::optional<IdMap> IdMapFromText(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below.
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    IdMap read;
    for (const auto& member : object.items()) {
        const std::string& name = member.key();
        std::int32_t key = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
        const Json& value = member.value();
        // from_chars stops at the first character that is no digit, so "12a" reads as 12 and only
        // the end check refuses it.
        if (error != std::errc() || end != name.data() + name.size() || !value.is_number_integer()) return std::nullopt;
        read[key] = value.get<std::int32_t>();
    }
    return read;
}

std::string IdMapToText(const IdMap& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[std::to_string(key)] = value;
    return object.dump();
}
