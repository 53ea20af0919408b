/*
 * Answers both questions from the members of `MapId`, so a map added to the enum is recognised
 * with no change here.
 */
#include "src/battle/battle_maps_link.h"

#include <algorithm>

#include "src/battle/game_manager.h"
#include "src/battle/map_id.h"
#include "src/core/enum_names.h"

bool BattleMapsLink::IsMapId(std::int32_t mapId) const {
    const auto members = EnumNames::Members<MapId>();
    return std::any_of(members.begin(), members.end(),
                       [mapId](const auto& member) { return static_cast<std::int32_t>(member.value) == mapId; });
}

// A negative number stands for no current map and gives an empty name.
std::string BattleMapsLink::CurrentMapName() const {
    const std::int32_t map = GameManager::CurrentMap();
    return map < 0 ? std::string() : EnumNames::Name(static_cast<MapId>(map));
}
