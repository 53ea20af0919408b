// `EffectParameterType`: the vehicle statistic a timed effect or a battle item changes or computes
// from (the effects' own `ParameterType`). A plain enumeration.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class EffectParameterType : std::int32_t {
    None = 0,
    Armor = 1,
    MaxArmor = 2,
    Attack = 3,
    Speed = 4,
    RoF = 5,
    Regeneration = 6,
    RocketAttack = 7,
    IRCMRoF = 8,
    TakenDamageRatio = 9,
    Shield = 10,
};
KR_ENUM_NAMES(EffectParameterType, None, Armor, MaxArmor, Attack, Speed, RoF, Regeneration, RocketAttack, IRCMRoF,
              TakenDamageRatio, Shield)
