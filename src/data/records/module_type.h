// The upgradeable module kinds of a vehicle: they key the module catalogue, a vehicle's gains per
// module level and the module levels of an owned vehicle. Plain value; any thread.
#pragma once

#include <array>
#include <cstdint>

#include "src/core/enum_names.h"

enum class ModuleType : std::int32_t {
    None = 0,
    Cannon = 1,
    Reloader = 2,
    Armor = 3,
    Engine = 4,
    Tracks = 5,
};
KR_ENUM_NAMES(ModuleType, None, Cannon, Reloader, Armor, Engine, Tracks)

// Every real module kind, in the enumeration's order.
inline constexpr std::array<ModuleType, 5> kModuleTypes = {ModuleType::Cannon, ModuleType::Reloader, ModuleType::Armor,
                                                           ModuleType::Engine, ModuleType::Tracks};
