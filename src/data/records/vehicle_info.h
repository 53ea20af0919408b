// `VehicleInfo`: the catalogue record of one vehicle model the server offers: name, group, class,
// base battle parameters, the gains of every module level and the names of the model templates
// the hangar, the battle and the bots load. The vehicle catalogue owns the records. Main thread,
// or a pool task that only reads them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/data/records/entity_data.h"
#include "src/data/records/module_type.h"

class VehicleInfo : public EntityData {
public:
    enum class VehicleParameter : std::int32_t {
        None = 0,
        Armor = 1,
        Damage = 2,
        Speed = 3,
        RoF = 4,
        Count = 5,
        RocketDamage = 6,
        IRCMRoF = 7,
    };
    KR_ENUM_NAMES_IN_CLASS(VehicleParameter, None, Armor, Damage, Speed, RoF, Count, RocketDamage, IRCMRoF)

    enum class TankType : std::int32_t { Light = 0, Medium = 1, Heavy = 2, Killer = 3 };
    KR_ENUM_NAMES_IN_CLASS(TankType, Light, Medium, Heavy, Killer)

    // What one module level adds to the module's two parameters.
    struct ModuleUpgrade {
        float primaryGain = 0.0f;
        float secondaryGain = 0.0f;
    };

    using Parameters = std::map<VehicleParameter, float>;

    explicit VehicleInfo(const JsonPrefs& prefs);

    ShopItemType Type() const override { return ShopItemType::Vehicle; }
    // An owned vehicle is never locked.
    bool LockCondition() const override;
    std::string Description() const override { return vehicleName; }

    // The profile holds this vehicle.
    bool IsPurchased() const;
    std::string HangarShopItemSprite() const;
    // The id with at least two digits and the title's short name: "07_UG".
    std::string PrefabName() const;
    bool UseProperPrefabName() const;
    // The other titles still load legacy names, with a warning naming the proper one.
    std::string PrefabNameHangar() const;
    std::string PrefabNameBattle() const;
    std::string PrefabNameBot() const;

    // The localization key of a parameter's gain text; empty for None and Count.
    static std::string GetParameterLocKey(VehicleParameter parameter);

    // None when the JSON has no "tankName".
    std::string vehicleName;
    std::int32_t vehicleGroup = 0;
    bool isIgnoringCritHits = false;
    TankType tankType = TankType::Light;
    // Always the six keys Armor, Damage, RocketDamage, Speed, RoF and IRCMRoF.
    Parameters baseParams;
    // Entry n holds the gains of module level n + 1; a list for every module kind.
    std::map<ModuleType, std::vector<ModuleUpgrade>> moduleUpgrades;
    std::map<ModuleType, std::int32_t> moduleUpgradesMaxLevel;
};
