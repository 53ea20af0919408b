/*
 * Joins the bonus lines of a consumable's effects and passes them as the single parameter of its
 * localized text.
 */
#include "src/hangar/consumable_description.h"

#include "src/data/records/consumable_info.h"
#include "src/startup/localizer.h"
#include "src/weapons/vehicle_effect.h"

std::string ConsumableDescription::LocalizedDescription(const ConsumableInfo& info) {
    std::string effects;
    for (const VehicleEffect& effect : VehicleEffect::LoadEffects(info)) {
        // The break precedes each line but the first, so two effects give one break and none
        // trails.
        effects += (effects.empty() ? "" : "\n") + effect.BonusString();
    }
    const std::string key = "ConsumableName_" + std::to_string(info.id);
    if (!Localizer::ContainsKey(key)) return info.name;
    const std::string parameters[] = {effects};
    return Localizer::GetText(key, parameters);
}
