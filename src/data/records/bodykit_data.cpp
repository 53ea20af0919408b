/*
 * Builds a body kit record from JSON and answers questions about its price, gains and remaining
 * time. Price queries turn a vehicle group into an index of `pricesToGroups`, and the discounted
 * forms pass that result through Discounted. Time queries compare the kit's full lifetime with the
 * ownership found in the installed vehicle's upgrades. Each query looks up the installed vehicle
 * anew, so answers change when the player switches vehicles.
 */
#include "src/data/records/bodykit_data.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/core/clock.h"
#include "src/core/number_text.h"
#include "src/core/text_lookup.h"
#include "src/data/records/vehicle_upgrades.h"

BodykitData::BodykitData(const JsonPrefs& prefs) : EntityData(prefs), lifetime(prefs.ValueDouble("lifetime", 0.0)) {
    // This order is also the order of the lines in GetBonusesText. A missing key gives a gain of
    // 0, which that text leaves out.
    parameters = {
        {VehicleParameter::Armor, prefs.ValueFloat("armorGain", 0.0f)},
        {VehicleParameter::Damage, prefs.ValueFloat("damageGain", 0.0f)},
        {VehicleParameter::RocketDamage, prefs.ValueFloat("rocketDamageGain", 0.0f)},
        {VehicleParameter::Speed, prefs.ValueFloat("speedGain", 0.0f)},
        {VehicleParameter::RoF, prefs.ValueFloat("rofGain", 0.0f)},
        {VehicleParameter::IRCMRoF, prefs.ValueFloat("ircmRofGain", 0.0f)},
    };
    // An element that is no object reads as 0 Silver, so the groups after it keep their places.
    for (const Json& element : prefs.ValueObjectList("pricesToGroups")) {
        pricesToGroups.push_back(ProfileInfo::Price::FromDictionary(&element));
    }
}

std::optional<ProfileInfo::Price> BodykitData::Price() const {
    const auto info = ProfileInfo::InstalledVehicleInfo();
    if (!info) return ProfileInfo::Price::Gold(0);
    return GetPrice(info->vehicleGroup);
}

std::optional<ProfileInfo::Price> BodykitData::DiscountedPriceWithCurrentVehicle() const {
    return Discounted(PriceWithCurrentVehicle());
}

std::optional<ProfileInfo::Price> BodykitData::GetPriceForGroup(std::int32_t groupIndex) const {
    // Group 3 arrives as index 2. A group of 0 arrives as -1 and is refused here, before the cast
    // to an unsigned type.
    if (groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= pricesToGroups.size()) {
        engine::Debug::LogError(fmt::format("Bodykit {0} has no price for vehicle group {1}", id, groupIndex + 1));
        return std::nullopt;
    }
    return pricesToGroups[static_cast<std::size_t>(groupIndex)];
}

std::optional<ProfileInfo::Price> BodykitData::GetDiscountedPriceForGroup(std::int32_t groupIndex) const {
    return Discounted(GetPriceForGroup(groupIndex));
}

std::optional<ProfileInfo::Price> BodykitData::GetPriceForCurrentVehicleGroup() const {
    const auto info = ProfileInfo::InstalledVehicleInfo();
    // Unlike Price, this gives nothing rather than 0 Gold when no vehicle is installed.
    return info ? GetPrice(info->vehicleGroup) : std::nullopt;
}

std::string BodykitData::IdString() const { return fmt::format("{0:02}", id); }

float BodykitData::Gain(VehicleParameter parameter) const {
    for (const auto& [key, gain] : parameters) {
        if (key == parameter) return gain;
    }
    return 0.0f;
}

std::string BodykitData::FullLifetimeString() const {
    // Hours become whole seconds with the fraction dropped: 1.5 hours gives 5400.
    return Clock::GetTimerString(static_cast<std::int64_t>(Lifetime() * 3600.0), false);
}

float BodykitData::Progress() const {
    const auto upgrades = ProfileInfo::InstalledVehicleUpgrades();
    const float full = LifetimeInSecondsFloat();
    // A kit with no lifetime would otherwise divide by zero. With 24 hours in full and 21600
    // seconds left, the result is 21600 / 86400 = 0.25.
    if (!upgrades || full == 0.0f) return 0.0f;
    const auto owned = upgrades->GetPurchasedBodykit(Type(), id);
    return owned ? owned->RemainingTimeInSecondsFloat() / full : 0.0f;
}

std::string BodykitData::RemainingLifetimeString() const {
    const auto upgrades = ProfileInfo::InstalledVehicleUpgrades();
    const auto owned = upgrades ? upgrades->GetPurchasedBodykit(Type(), id) : nullptr;
    if (!owned) return {};
    return Clock::GetTimerString(static_cast<std::int64_t>(owned->RemainingTimeInSecondsFloat()), false);
}

std::string BodykitData::GetBonusesText() const {
    std::string text;
    for (const auto& [parameter, gain] : parameters) {
        // Written as a negation so that a NaN gain is skipped along with zero and negative ones.
        if (!(gain > 0.0f)) continue;
        const float percent = gain * 100.0f;
        // The line break goes before every entry but the first, so the text never ends in one.
        // Gains of 0.05 and 0.1 give "+5%" and "+10%" lines.
        text += fmt::format("{0}+{1}% {2}", text.empty() ? "" : "\n",
                            NumberText::RoundToInteger<std::int32_t>(percent).value_or(0),
                            TextLookup::GetText(VehicleInfo::GetParameterLocKey(parameter)));
    }
    return text;
}
