// The battle bonus part of `GameData`: how often wrecks drop gold, silver or experience
// (`BonusChances`) and by how much silver and experience amounts are divided per tank-group delta
// (`BonusAmounts`), both tuned by the options' "BonusesData". `GameData` derives from it, so
// callers write `GameData::BonusAmounts`. Static; written on the main thread while the options
// load, read by the battle's bonus dispatcher afterwards.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/json_fwd.h"
#include "src/data/bonus_type.h"

class JsonPrefs;

class GameBonuses {
public:
    // One record for the run, made with the component and overwritten in place by the options.
    class BonusChances {
    public:
        std::int32_t minPlayersForSpawn = 3;
        std::int32_t goldChanceMin = 10;
        std::int32_t goldChance = 200;
        std::int32_t silverChance = 500;
        std::int32_t experienceChance = 600;
    };

    class BonusAmounts {
    public:
        // The divisors of one tank-group delta.
        class Divider {
        public:
            Divider() = default;
            // The six keys, each with default 1.
            explicit Divider(const JsonPrefs& dividerPrefs);

            // The field for the kind (Silver and Experience; every other kind divides by 1).
            float GetValue(BonusType bonusType, bool forBot, bool instant) const;

            std::int32_t experienceInstantPlayer = 1;
            std::int32_t experienceDropPlayer = 1;
            std::int32_t experienceInstantBot = 1;
            std::int32_t experienceDropBot = 1;
            std::int32_t silverPlayer = 1;
            std::int32_t silverBot = 1;
        };

        // One row per element of `rows` (an array of objects; anything else gives no rows), keyed
        // by "tankGroupDelta" (default 0); a repeated delta throws std::runtime_error.
        explicit BonusAmounts(const Json& rows);

        // The row of the delta; a missing one is logged and divides by 1 (not stored).
        Divider GetDivider(std::int32_t tankGroupDelta) const;
        float GetDividerValue(std::int32_t tankGroupDelta, BonusType bonusType, bool forBot, bool instant) const;

        float minRandomCoefficient = 0.0f;
        float maxRandomCoefficient = 0.0f;
        std::map<std::int32_t, Divider> dividers;
    };

    static const std::shared_ptr<BonusChances>& BonusChancesData() { return bonusChancesData; }
    static void SetBonusChancesData(std::shared_ptr<BonusChances> value) { bonusChancesData = std::move(value); }
    // Null until the options are read.
    static const std::shared_ptr<BonusAmounts>& BonusAmountsData() { return bonusAmountsData; }
    static void SetBonusAmountsData(std::shared_ptr<BonusAmounts> value) { bonusAmountsData = std::move(value); }

    // Reads the "BonusesData" group the reader has open (an absent section gives every default).
    static void LoadBonuses(const JsonPrefs& bonuses);

private:
    inline static std::shared_ptr<BonusChances> bonusChancesData = std::make_shared<BonusChances>();
    inline static std::shared_ptr<BonusAmounts> bonusAmountsData;
};
