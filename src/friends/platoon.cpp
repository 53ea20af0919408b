/*
 * Reads a platoon from JSON, checks it, compares and hashes it, and writes it back as JSON. The
 * constructor accepts anything and falls back to defaults; the factory builds through it and then
 * refuses a record without a valid map name. Equality and the hash rest on the same five fields.
 */
#include "src/friends/platoon.h"

#include "platform/engine/debug.h"
#include "src/battle/map_id.h"
#include "src/core/enum_names.h"
#include "src/core/json_prefs.h"

Platoon::Platoon(const Json& data) {
    if (!data.is_object()) return;
    const JsonPrefs prefs(&data);
    id = prefs.ValueInt("id", 0);
    roomLevel = prefs.ValueInt("roomLevel", 0);
    mapName = prefs.ValueString("mapName");
    createTime = prefs.ValueLong("createTime", 0);
    expirationTime = prefs.ValueLong("expirationTime", 0);
    if (const Json* creator = prefs.ValueObjectDict("player", nullptr)) player = KR::Models::Player::Create(*creator);
}

std::optional<Platoon> Platoon::Factory::Create(const Json& data) const {
    // A JSON null is refused without a log line. Any other value that is no object becomes a
    // default record, whose empty map name is caught just below.
    if (data.is_null()) return std::nullopt;
    Platoon platoon(data);
    if (platoon.MapName().empty()) {
        engine::Debug::LogError("Platoon MapName is null or empty");
        return std::nullopt;
    }
    if (!EnumNames::FindName<MapId>(platoon.MapName(), false)) {
        engine::Debug::LogError("Platoon MapName is wrong");
        return std::nullopt;
    }
    return platoon;
}

// The creator counts by id alone, so a changed nickname leaves two platoons equal.
bool Platoon::operator==(const Platoon& other) const {
    return id == other.id && roomLevel == other.roomLevel && mapName == other.mapName &&
           expirationTime == other.expirationTime && player.Id() == other.player.Id();
}

Json Platoon::ToJson() const {
    return Json{{"id", id},
                {"roomLevel", roomLevel},
                {"mapName", mapName},
                {"createTime", createTime},
                {"expirationTime", expirationTime},
                {"player", {{"id", player.Id()}, {"nickName", player.NickName()}}}};
}

std::string Platoon::ToString() const { return ToJson().dump(); }

// May mix in only what operator== compares: adding the creation time would give equal platoons
// different hashes and break lookups in unordered containers.
std::size_t std::hash<Platoon>::operator()(const Platoon& platoon) const noexcept {
    std::size_t seed = 0;
    // Each step folds in the seed so far, so the order of the fields matters and equal values in
    // two fields do not cancel out as they would in a plain XOR.
    const auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    mix(std::hash<std::int32_t>{}(platoon.ID()));
    mix(std::hash<std::int32_t>{}(platoon.RoomLevel()));
    mix(std::hash<std::string>{}(platoon.MapName()));
    mix(std::hash<std::int64_t>{}(platoon.ExpirationTime()));
    mix(std::hash<std::int32_t>{}(platoon.Player().Id()));
    return seed;
}
