/*
 * Builds the row of can sprites by copying the scene's first can, and picks the bonus cans out of
 * such a row.
 */
#include "src/hangar/pages/fuel_can_row.h"

#include <fmt/format.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"

std::vector<engine::Ref<ui::BaseSprite>> FuelCanRow::Make(engine::GameObject& firstCan) {
    std::vector<engine::Ref<ui::BaseSprite>> cans;
    auto* first = firstCan.GetComponent<ui::BaseSprite>();
    if (first == nullptr) return cans;
    cans.emplace_back(first);
    for (int i = 1; i < kCans; ++i) {
        engine::GameObject* copy = engine::Instantiate(firstCan, firstCan.transform()->parent());
        copy->SetName(fmt::format("Can_{0:02}", i));
        // Each copy starts exactly on the first can; the calling gauge spreads or turns them
        // afterwards.
        copy->transform()->SetLocalPosition(firstCan.transform()->localPosition());
        cans.emplace_back(copy->GetComponent<ui::BaseSprite>());
    }
    return cans;
}

std::vector<ui::BaseSprite*> FuelCanRow::Extra(const std::vector<engine::Ref<ui::BaseSprite>>& cans) {
    std::vector<ui::BaseSprite*> extra;
    // A row of ten or fewer gives an empty list, and an entry is null when its sprite is gone.
    for (std::size_t i = kCommonCans; i < cans.size(); ++i) extra.push_back(cans[i].Get());
    return extra;
}
