/*
 * Turns the can sprites around one common point to form a dial and shows or hides them by alpha,
 * next to a text with the fuel count. The bonus tank plays no part in this drawing.
 */
#include "src/hangar/pages/fuel_bar_manager_vy.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "src/data/profile_info.h"
#include "src/hangar/pages/fuel_can_row.h"

KR_DERIVED_COMPONENT(FuelBarManagerVY, FuelBarManager, KR_FIELD(angle), KR_FIELD(lblCurFuel),
                     KR_FIELD(lblCurFuelFormatString));

void FuelBarManagerVY::Create() {
    if (emptyFuelCan) {
        fuelBars = FuelCanRow::Make(*emptyFuelCan);
        for (std::size_t i = 0; i < fuelBars.size(); ++i) {
            engine::Transform* can = fuelBars[i]->transform();
            can->SetLocalPosition(engine::Vector3::zero());
            // At the default 30 degrees can 3 is turned by 90, and twelve cans close the circle.
            can->SetLocalEulerAngles({0.0f, 0.0f, angle * static_cast<float>(i)});
        }
    }
    FuelBarManager::Create();
}

void FuelBarManagerVY::Redraw() {
    const int units = static_cast<int>(std::trunc(ProfileInfo::Fuel()));
    if (ui::TextMesh* label = lblCurFuel.Get()) {
        try {
            // The format comes from the scene and is parsed at run time: {0} is the whole units,
            // {1} the can count. A bad format is logged and the cans are still updated.
            label->SetText(fmt::format(fmt::runtime(lblCurFuelFormatString), units, FuelCanRow::kCans));
        } catch (const fmt::format_error&) {
            engine::Debug::LogError("FuelBarManagerVY: can't format \"" + lblCurFuelFormatString + "\"");
        }
    }
    for (std::size_t i = 0; i < fuelBars.size(); ++i) {
        ui::BaseSprite* can = fuelBars[i].Get();
        if (can == nullptr) continue;
        engine::Color color = can->color();
        // With 7 units cans 0 to 6 show; the colour's other channels stay as they are.
        color.a = static_cast<int>(i) < units ? 1.0f : 0.0f;
        can->SetColor(color);
    }
}
