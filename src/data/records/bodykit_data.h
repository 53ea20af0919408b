// `BodykitData`: the common record of camouflages and decals: how long an ownership lasts, a
// price per vehicle group and the percentage gains it adds to the vehicle it is installed on.
// Read-only after the catalogue loader builds it, but for the discount. Main thread, or a pool
// task that only reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/data/records/entity_data.h"
#include "src/data/records/vehicle_info.h"

class BodykitData : public EntityData {
public:
    using VehicleParameter = VehicleInfo::VehicleParameter;

    explicit BodykitData(const JsonPrefs& prefs);

    ShopItemType Type() const override { return ShopItemType::None; }
    // The installed vehicle's group price; 0 Gold without an installed vehicle.
    std::optional<ProfileInfo::Price> Price() const override;
    std::optional<ProfileInfo::Price> PriceWithCurrentVehicle() const { return Price(); }
    std::optional<ProfileInfo::Price> DiscountedPriceWithCurrentVehicle() const;

    // Index counted from 0; nothing (logged) past the list.
    std::optional<ProfileInfo::Price> GetPriceForGroup(std::int32_t groupIndex) const;
    std::optional<ProfileInfo::Price> GetDiscountedPriceForGroup(std::int32_t groupIndex) const;
    // Vehicle group counted from 1.
    std::optional<ProfileInfo::Price> GetPrice(std::int32_t vehicleGroup) const { return GetPriceForGroup(vehicleGroup - 1); }
    std::optional<ProfileInfo::Price> GetPriceForCurrentVehicleGroup() const;

    // The id with at least two digits: the icon sprite's name.
    std::string IdString() const;

    virtual float Damage() const { return Gain(VehicleParameter::Damage); }
    virtual float RocketDamage() const { return Gain(VehicleParameter::RocketDamage); }
    virtual float Armor() const { return Gain(VehicleParameter::Armor); }
    virtual float Speed() const { return Gain(VehicleParameter::Speed); }
    virtual float ROF() const { return Gain(VehicleParameter::RoF); }
    virtual float IRCMROF() const { return Gain(VehicleParameter::IRCMRoF); }

    // Hours.
    double Lifetime() const { return lifetime; }
    float LifetimeInSecondsFloat() const { return static_cast<float>(Lifetime() * 3600.0); }
    std::string FullLifetimeString() const;
    // The share of the installed vehicle's ownership still left; 0 when it owns none.
    float Progress() const;
    // Empty when the installed vehicle does not own this item.
    std::string RemainingLifetimeString() const;
    // "+5% Damage" lines for every gain above 0, in the order of `parameters`.
    std::string GetBonusesText() const;

    double lifetime = 0.0;
    // Element i is the price for vehicle group i + 1.
    std::vector<ProfileInfo::Price> pricesToGroups;
    // Fractions of the base value (0.05 is +5 %): Armor, Damage, RocketDamage, Speed, RoF, IRCMRoF.
    std::vector<std::pair<VehicleParameter, float>> parameters;

private:
    float Gain(VehicleParameter parameter) const;
};
