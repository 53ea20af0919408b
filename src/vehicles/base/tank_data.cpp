/*
 * Builds a vehicle's battle record from the player's details and the hangar's parameters. Each
 * needed parameter is looked up by its key; those bound for integer fields then pass through a
 * truncation that is defined for every float, while speed and the rates of fire are stored as
 * read. One missing parameter ends the construction with an exception, so no half-filled record
 * comes out.
 */
#include "src/vehicles/base/tank_data.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

float Parameter(const VehicleInfo::Parameters& parameters, VehicleInfo::VehicleParameter key) {
    const auto found = parameters.find(key);
    if (found == parameters.end()) {
        throw std::invalid_argument(fmt::format("TankData: hangar parameter {0} missing", EnumNames::Name(key)));
    }
    return found->second;
}

// Truncation toward zero, held to the int32 range (and NaN to 0) so no value is undefined.
std::int32_t Truncated(float value) {
    // NaN alone is unequal to itself; it would fail both range tests below and reach the cast,
    // which is undefined for it.
    if (!(value == value)) return 0;
    // The literal rounds to 2147483648 as a float, so the largest value let past is 2147483520,
    // which fits.
    if (value >= 2147483647.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

}  // namespace

TankData::TankData(std::string playerName, std::int32_t playerLevel, std::string country, bool newbie,
                   SocialPlatform socialPlatform, std::string socialUID,
                   const VehicleInfo::Parameters& hangarParameters, std::int32_t patternId, std::int32_t decalId,
                   std::int32_t teamId, bool hideMyFlag, std::int32_t profileId, bool vip, std::string clanName,
                   std::int32_t regeneration, std::int32_t shield, float takenDamageRatio)
    : playerName(std::move(playerName)),
      playerLevel(playerLevel),
      newbie(newbie),
      socialPlatform(socialPlatform),
      socialUID(std::move(socialUID)),
      country(std::move(country)),
      patternId(patternId),
      decalId(decalId),
      teamId(teamId),
      hideMyFlag(hideMyFlag),
      profileId(profileId),
      vip(vip),
      clanName(std::move(clanName)),
      regeneration(regeneration),
      takenDamageRatio(takenDamageRatio),
      shield(shield) {
    using P = VehicleInfo::VehicleParameter;
    maxArmor = Truncated(Parameter(hangarParameters, P::Armor));
    // A new record starts undamaged: a hangar value of 1250.9 gives 1250 in both fields.
    armor = maxArmor;
    attack = Truncated(Parameter(hangarParameters, P::Damage));
    rocketAttack = Truncated(Parameter(hangarParameters, P::RocketDamage));
    speed = Parameter(hangarParameters, P::Speed);
    rof = Parameter(hangarParameters, P::RoF);
    ircmRof = Parameter(hangarParameters, P::IRCMRoF);
}
