/*
 * Places the can sprites in a horizontal row and picks each one's picture from its index, the
 * whole fuel units and the bonus tank. Redraws still come through the base class, which needs all
 * three scene cans before it subscribes.
 */
#include "src/hangar/pages/fuel_bar_manager_cl.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "src/data/profile_info.h"
#include "src/hangar/pages/fuel_can_row.h"

KR_DERIVED_COMPONENT(FuelBarManagerCL, FuelBarManager, KR_FIELD(spaceBetweenCans), KR_FIELD(emptyCanSpriteName),
                     KR_FIELD(filledCanSpriteName), KR_FIELD(disabledCanSpriteName));

void FuelBarManagerCL::Create() {
    if (emptyFuelCan) {
        fuelBars = FuelCanRow::Make(*emptyFuelCan);
        const engine::Vector3 first = emptyFuelCan->transform()->localPosition();
        for (std::size_t i = 1; i < fuelBars.size(); ++i) {
            // Can 0 stays where the scene put it; with the default width 30 and no gap, can 3 lies
            // 90 to its right.
            const float x = first.x + (fuelCanWidth + spaceBetweenCans) * static_cast<float>(i);
            fuelBars[i]->transform()->SetLocalPosition({x, first.y, first.z});
        }
    }
    FuelBarManager::Create();
}

void FuelBarManagerCL::Redraw() {
    const int units = static_cast<int>(std::trunc(ProfileInfo::Fuel()));
    const bool bonusTank = HasBonusTank();
    for (std::size_t i = 0; i < fuelBars.size(); ++i) {
        ui::BaseSprite* can = fuelBars[i].Get();
        if (can == nullptr) continue;
        const int index = static_cast<int>(i);
        // With 11 units and the bonus tank, can 10 is filled and can 11 empty; without the tank
        // both are disabled whatever the fuel.
        if (index < kCommonCans || bonusTank) {
            can->SetSprite(index < units ? filledCanSpriteName : emptyCanSpriteName);
        } else {
            can->SetSprite(disabledCanSpriteName);
        }
    }
}
