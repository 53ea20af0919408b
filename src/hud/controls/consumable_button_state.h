// `ButtonState`: the state of a battle button that uses something up (a consumable's slot, the
// Vyndral fire button); `BattleConsumableButton::ButtonState` names it.
#pragma once

#include <cstdint>

enum class ButtonState : std::int32_t {
    Active = 0,     // usable
    Reloading = 1,
    Disabled = 2,   // an empty slot, or nothing left
};
