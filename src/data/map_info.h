// `MapInfo`: one battle map as the server options list it: its id, whether it can be chosen, the
// level it needs, whether it is the tutorial map and the fuel a battle on it costs. The game
// data's map tables own them. Main thread.
//
// The id is the number of the battle's map enumeration, which lives above this layer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/json_fwd.h"

class MapInfo {
public:
    // Reads "mapId", "isEnabled", "mapLevel", "tutorMap", "fuelRequired" in that order and stops
    // at the first that fails, logging it; the rest keep their zero values. `order` is the map's
    // place in the server's list.
    MapInfo(const Json& dict, std::int32_t order);
    MapInfo(std::int32_t id, bool isEnabled, std::int32_t mapLevel, bool isTutorialMap, std::int32_t fuelRequired)
        : id(id), isEnabled(isEnabled), mapLevel(mapLevel), isTutorialMap(isTutorialMap), fuelRequired(fuelRequired) {}

    // The player's level reaches the map's; whether it is enabled is not asked.
    bool IsAvailableByLevel() const;
    // The five fields as JSON text, for logs.
    std::string ToString() const;

    std::int32_t id = 0;
    bool isEnabled = false;
    std::int32_t mapLevel = 0;
    bool isTutorialMap = false;
    std::int32_t fuelRequired = 0;
    // The place in the server's map list, which orders the map strip (the tables go by id).
    std::int32_t order = 0;
};
