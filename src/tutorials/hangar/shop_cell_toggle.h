// The toggle of the shop cell that lists `itemId`, or null when the shop of kind `Shop` is absent,
// not filled or does not list it. Main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/transform.h"
#include "platform/ui/toggle_button.h"

template <class Shop>
engine::Transform* ShopCellToggle(std::int32_t itemId) {
    if (!Shop::ContainsItem(itemId)) return nullptr;
    const auto& cell = Shop::Instance()->GetSelectors()->at(itemId);
    return cell && cell->toggle ? cell->toggle->transform() : nullptr;
}
