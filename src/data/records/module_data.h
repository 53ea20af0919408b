// `ModuleData`: the catalogue record of one module kind: the two vehicle parameters a level of it
// raises and what each level costs. The module catalogue owns one per kind; the gains per level
// are the vehicle's own (`VehicleInfo::moduleUpgrades`). Main thread, or a pool task that only
// reads it.
#pragma once

#include <cstdint>
#include <vector>

#include "src/data/records/entity_data.h"
#include "src/data/records/module_type.h"
#include "src/data/records/vehicle_info.h"

class ModuleData : public EntityData {
public:
    explicit ModuleData(const JsonPrefs& prefs);

    ShopItemType Type() const override { return ShopItemType::Module; }

    // The list price of `level` (from 1) times the ratio, in single precision, cut toward zero;
    // 0 for a level the list does not have.
    std::int32_t GetPriceVal(std::int32_t level) const;
    ProfileInfo::Price GetPrice(std::int32_t level) const { return ProfileInfo::Price::Silver(GetPriceVal(level)); }
    // The price of the installed vehicle's next level of this kind.
    ProfileInfo::Price GetPriceForNextUpgrade() const;

    ModuleType type = ModuleType::None;
    VehicleInfo::VehicleParameter primaryParameter = VehicleInfo::VehicleParameter::None;
    // None when the module raises one parameter only.
    VehicleInfo::VehicleParameter secondaryParameter = VehicleInfo::VehicleParameter::None;
    float priceRatio = 0.0f;
    // Entry n is the list price of level n + 1.
    std::vector<float> prices;
};
