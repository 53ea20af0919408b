// `ConsumablesInventoryPanel`: the battle interface's panel of consumables; its slots show the
// consumable ids of `inventoryList` in order. One per interface that shows it; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"

class ConsumablesInventoryPanel : public engine::Behaviour {
public:
    // The live one, or null.
    static ConsumablesInventoryPanel* Instance();

    std::vector<std::int32_t> inventoryList;

    void Awake() override;
    void OnDestroy() override;
};
