/*
 * Reads a module's parameters and price list, and prices a level as list entry times ratio. The
 * next upgrade's price depends on the installed vehicle's current level of this kind.
 */
#include "src/data/records/module_data.h"

#include "src/core/json_convert.h"
#include "src/data/records/record_enum_rules.h"
#include "src/data/records/truncated_price.h"
#include "src/data/records/vehicle_upgrades.h"

ModuleData::ModuleData(const JsonPrefs& prefs)
    : EntityData(prefs),
      type(RecordEnumRules::NameAnyCaseLogged(prefs.ValueString("type"), ModuleType::None)),
      primaryParameter(
          RecordEnumRules::NameAnyCaseLogged(prefs.ValueString("primaryParameter"), VehicleInfo::VehicleParameter::None)),
      secondaryParameter(RecordEnumRules::NameAnyCaseLogged(prefs.ValueString("secondaryParameter"),
                                                            VehicleInfo::VehicleParameter::None)),
      priceRatio(prefs.ValueFloat("priceRatio", 0.0f)) {
    // An unreadable entry becomes 0 instead of being skipped, so the entries after it keep their
    // levels.
    for (const Json& element : prefs.ValueObjectList("prices")) prices.push_back(JsonConvert::ToFloat(element).value_or(0.0f));
}

std::int32_t ModuleData::GetPriceVal(std::int32_t level) const {
    // Testing for less than 1 first keeps a negative level out of the unsigned cast.
    if (level < 1 || static_cast<std::size_t>(level) > prices.size()) return 0;
    return TruncatedPrice(prices[static_cast<std::size_t>(level - 1)] * priceRatio);
}

ProfileInfo::Price ModuleData::GetPriceForNextUpgrade() const {
    const auto upgrades = ProfileInfo::InstalledVehicleUpgrades();
    // Without upgrades the level counts as 0, giving level 1's price. Past the last listed level
    // the result is 0 silver.
    return GetPrice((upgrades ? upgrades->GetModuleLevel(type) : 0) + 1);
}
