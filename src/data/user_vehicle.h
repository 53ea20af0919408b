// `UserVehicle`: a vehicle as the player has it: its id, its upgrade state (shared with the
// profile when owned) and the battle parameters that follow from the catalogue record, the
// module levels and the installed camouflage and decal, with previews for the hangar's bars.
// Main thread, or the pool task that builds a bot; it only reads the catalogues.
#pragma once

#include <cstdint>
#include <memory>

#include "src/data/records/module_type.h"
#include "src/data/records/shop_item_type.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"

class BodykitData;

class UserVehicle {
public:
    using Parameters = VehicleInfo::Parameters;
    using VehicleParameter = VehicleInfo::VehicleParameter;

    // No upgrades gives a fresh state: no levels, nothing awaited, nothing installed.
    UserVehicle(std::int32_t id, std::shared_ptr<VehicleUpgrades> upgrades);

    // The catalogue record of `Id()`; null (logged by the computations) when there is none.
    std::shared_ptr<VehicleInfo> Info() const;
    const std::shared_ptr<VehicleUpgrades>& Upgrades() const { return upgrades; }
    // Does not recompute `parameters`.
    void SetUpgrades(std::shared_ptr<VehicleUpgrades> value) { upgrades = std::move(value); }
    std::int32_t Id() const { return id; }
    void SetId(std::int32_t value) { id = value; }

    float Armor() const { return Stored(VehicleParameter::Armor); }
    float Damage() const { return Stored(VehicleParameter::Damage); }
    float RocketDamage() const { return Stored(VehicleParameter::RocketDamage); }
    float Speed() const { return Stored(VehicleParameter::Speed); }
    float RoF() const { return Stored(VehicleParameter::RoF); }
    float IRCMRoF() const { return Stored(VehicleParameter::IRCMRoF); }

    std::int32_t GetModuleLevel(ModuleType type) const { return upgrades ? upgrades->GetModuleLevel(type) : 0; }

    // The base values plus the parts not ignored: modules, then the camouflage, then the decal.
    Parameters GetRealParameters(bool ignoreCamo, bool ignoreDecal, bool ignoreModule) const;
    // Adds (or with `positive` false removes) what `type` at `level` gives; a level past the
    // vehicle's steps is logged and taken as the last step.
    void ApplyModule(Parameters& parameters, ModuleType type, std::int32_t level, bool positive) const;
    // Adds the kit's gains as fractions of the vehicle's base values.
    void ApplyBodykitEffect(Parameters& parameters, const BodykitData& bodykit) const;
    // Without camouflage and decal, with the one module at `level`.
    Parameters GetParameters(ModuleType type, std::int32_t level) const;
    // With the camouflage (Pattern) or decal (Decal) `id` in place of the installed one.
    Parameters GetParametersWithBodykit(std::int32_t itemId, ShopItemType itemType) const;

    // Equal when they are the same vehicle, whatever their upgrades.
    friend bool operator==(const UserVehicle& a, const UserVehicle& b) { return a.id == b.id; }

    // Computed once, at construction.
    Parameters parameters;

private:
    float Stored(VehicleParameter parameter) const;
    void ApplyInstalled(Parameters& parameters, bool ignoreCamo, bool ignoreDecal) const;

    std::int32_t id = 0;
    std::shared_ptr<VehicleUpgrades> upgrades;
};
