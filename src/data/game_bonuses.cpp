/*
 * Reads the bonus options into two shared records and answers divisor lookups from one of them.
 * `LoadBonuses` overwrites the chances in place, but fills a new amounts record before publishing
 * it. `GetDividerValue` takes the row for the tank-group delta from `GetDivider`, then lets the
 * row's `GetValue` choose the field.
 */
#include "src/data/game_bonuses.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/engine/debug.h"
#include "src/core/json_prefs.h"

GameBonuses::BonusAmounts::Divider::Divider(const JsonPrefs& dividerPrefs)
    : experienceInstantPlayer(dividerPrefs.ValueInt("expInstantPlayer", 1)),
      experienceDropPlayer(dividerPrefs.ValueInt("expDropPlayer", 1)),
      experienceInstantBot(dividerPrefs.ValueInt("expInstantBot", 1)),
      experienceDropBot(dividerPrefs.ValueInt("expDropBot", 1)),
      silverPlayer(dividerPrefs.ValueInt("silverPlayer", 1)),
      silverBot(dividerPrefs.ValueInt("silverBot", 1)) {}

float GameBonuses::BonusAmounts::Divider::GetValue(BonusType bonusType, bool forBot, bool instant) const {
    switch (bonusType) {
        case BonusType::Experience:
            if (instant) return static_cast<float>(forBot ? experienceInstantBot : experienceInstantPlayer);
            return static_cast<float>(forBot ? experienceDropBot : experienceDropPlayer);
        case BonusType::Silver:
            // Silver has no separate instant divisor, so `instant` plays no part here.
            return static_cast<float>(forBot ? silverBot : silverPlayer);
        default:
            return 1.0f;
    }
}

GameBonuses::BonusAmounts::BonusAmounts(const Json& rows) {
    if (!rows.is_array()) return;
    for (const Json& row : rows) {
        const JsonPrefs prefs(&row);
        const std::int32_t delta = prefs.ValueInt("tankGroupDelta", 0);
        // `emplace` keeps an existing row and reports false, so a repeat throws instead of
        // replacing it. Rows without the key share delta 0, so two of those throw as well.
        if (!dividers.emplace(delta, Divider(prefs)).second) {
            throw std::runtime_error(fmt::format("BonusesData: repeated tankGroupDelta {0} in amountDividers", delta));
        }
    }
}

GameBonuses::BonusAmounts::Divider GameBonuses::BonusAmounts::GetDivider(std::int32_t tankGroupDelta) const {
    const auto found = dividers.find(tankGroupDelta);
    if (found != dividers.end()) return found->second;
    engine::Debug::LogWarning(
        fmt::format("Suitable divider for tankGroupDelta = {0} not found! Using 1.", tankGroupDelta));
    return Divider();
}

float GameBonuses::BonusAmounts::GetDividerValue(std::int32_t tankGroupDelta, BonusType bonusType, bool forBot,
                                                 bool instant) const {
    // With a row of delta 2 and "silverBot" 4, a bot's silver gives 4; if the row lacks
    // "silverPlayer", a player's gives 1.
    return GetDivider(tankGroupDelta).GetValue(bonusType, forBot, instant);
}

void GameBonuses::LoadBonuses(const JsonPrefs& bonuses) {
    BonusChances& chances = *bonusChancesData;
    // Each default is the record's present value, so an absent key leaves that setting as it was.
    chances.minPlayersForSpawn = bonuses.ValueInt("minPlayersForBonusesSpawn", chances.minPlayersForSpawn);
    chances.goldChance = bonuses.ValueInt("goldChance", chances.goldChance);
    chances.goldChanceMin = bonuses.ValueInt("goldChanceMin", chances.goldChanceMin);
    chances.silverChance = bonuses.ValueInt("silverChance", chances.silverChance);
    chances.experienceChance = bonuses.ValueInt("experienceChance", chances.experienceChance);

    // A repeated delta throws here, before the new record is published, so the previous amounts
    // stay in use.
    auto amounts = std::make_shared<BonusAmounts>(bonuses.ValueObjectList("amountDividers"));
    amounts->minRandomCoefficient = bonuses.ValueFloat("silverRandCoeffMin", 1.0f);
    amounts->maxRandomCoefficient = bonuses.ValueFloat("silverRandCoeffMax", 1.0f);
    bonusAmountsData = std::move(amounts);
}
