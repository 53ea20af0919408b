// `SuperWeaponsInventoryPanel`: the battle interface's panel of super weapons; its slots show the
// consumable ids of `inventoryList` in order. One per battle interface; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"

class SuperWeaponsInventoryPanel : public engine::Behaviour {
public:
    // The live one, or null.
    static SuperWeaponsInventoryPanel* Instance();

    std::vector<std::int32_t> inventoryList;

    void Awake() override;
    void OnDestroy() override;
};
