// `ConsumableInventoryCell`: one slot's choice of the battle inventory, a consumable and how many
// pieces go into the battle. Plain value; any thread.
#pragma once

#include <cstdint>

struct ConsumableInventoryCell {
    ConsumableInventoryCell(std::int32_t consumableId, std::int32_t amount) : consumableId(consumableId), amount(amount) {}

    std::int32_t consumableId;
    std::int32_t amount;
};
