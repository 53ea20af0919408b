/*
 * Works out what a kill bonus is worth. Silver and experience both start from the victim's armour,
 * are divided by a value looked up for the group difference, and are then rounded to a whole step.
 * Silver also takes a random share and has a floor, while experience can come out as 0.
 */
#include "src/weapons/bonus_dispatcher.h"

#include <cmath>

#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

constexpr std::int32_t kSilverStep = 20;
constexpr std::int32_t kExperienceStep = 5;

// Without the amounts table the divider is 1 and the armour counts in full.
float Divider(std::int32_t groupDelta, BonusType type, bool forBot, bool instant) {
    const auto& amounts = GameData::BonusAmountsData();
    return amounts != nullptr ? amounts->GetDividerValue(groupDelta, type, forBot, instant) : 1.0f;
}

// Halves go to the even neighbour.
std::int32_t RoundToInt(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

}  // namespace

std::int32_t BonusDispatcher::GoldBonusAmount() { return 1; }

std::int32_t BonusDispatcher::SilverBonusAmount(const VehicleController& victim, std::int32_t groupDelta) {
    const auto& amounts = GameData::BonusAmountsData();
    // Without the table both coefficients are 0, so the result is the minimum.
    const float minCoefficient = amounts != nullptr ? amounts->minRandomCoefficient : 0.0f;
    const float maxCoefficient = amounts != nullptr ? amounts->maxRandomCoefficient : 0.0f;
    const double draw = MiscTools::random.NextDouble();
    const auto coefficient = static_cast<float>(draw * (maxCoefficient - minCoefficient) + minCoefficient);
    const float divider = Divider(groupDelta, BonusType::Silver, victim.IsBot(), false);
    // A draw of 0.5 between 0.2 and 0.4 gives 0.3; with 1000 armour and a divider of 1.5 that is
    // 200.
    std::int32_t silver = RoundToInt(static_cast<double>(coefficient) * victim.MaxArmor() / divider);
    silver = MiscTools::Round(silver, kSilverStep, false);
    // Applied after the rounding, so the minimum itself need not be a multiple of the step.
    return silver <= MIN_SILVER ? MIN_SILVER : silver;
}

std::int32_t BonusDispatcher::ExperienceBonusAmount(const VehicleController& victim, const VehicleController& attacker,
                                                    bool instant) {
    if (&victim == &attacker) return 0;
    const std::int32_t groupDelta = victim.VehicleGroup() - attacker.VehicleGroup();
    const float divider = Divider(groupDelta, BonusType::Experience, victim.IsBot(), instant);
    std::int32_t experience = RoundToInt(static_cast<double>(victim.MaxArmor()) / divider);
    experience = MiscTools::Round(experience, kExperienceStep, false);
    if (instant && VehicleController::AreClanmates(&victim, &attacker)) {
        // Scaled after the rounding and cut to a whole number: 105 at a ratio of 0.5 gives 52, no
        // longer a multiple of 5.
        experience = static_cast<std::int32_t>(GameData::ClanmateScoreBonusRatio * static_cast<float>(experience));
    }
    return experience;
}
