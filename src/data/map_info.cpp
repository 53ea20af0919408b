/*
 * Fills a map entry from the server's JSON, compares its level with the player's and writes its
 * fields out as text.
 */
#include "src/data/map_info.h"

#include "src/core/collection_extensions.h"
#include "platform/engine/json_text.h"
#include "src/data/profile_info.h"

MapInfo::MapInfo(const Json& dict, std::int32_t order) : order(order) {
    using CE = CollectionExtensions;
    // The && chain stops at the first failure: a bad mapLevel leaves id and isEnabled filled.
    const bool read = CE::Extract(dict, "mapId", id, true) && CE::Extract(dict, "isEnabled", isEnabled, true) &&
                      CE::Extract(dict, "mapLevel", mapLevel, true) &&
                      CE::Extract(dict, "tutorMap", isTutorialMap, true) &&
                      CE::Extract(dict, "fuelRequired", fuelRequired, true);
    if (!read) engine::Debug::LogError("Hangar maps parsing errors!!!");
}

bool MapInfo::IsAvailableByLevel() const { return ProfileInfo::Level() >= mapLevel; }

std::string MapInfo::ToString() const {
    Json dict = Json::object();
    // Keys follow the field names, not the server's mapId and tutorMap, so the constructor cannot
    // read this text back.
    dict["id"] = id;
    dict["isEnabled"] = isEnabled;
    dict["mapLevel"] = mapLevel;
    dict["isTutorialMap"] = isTutorialMap;
    dict["fuelRequired"] = fuelRequired;
    return JsonText::Write(dict);
}
