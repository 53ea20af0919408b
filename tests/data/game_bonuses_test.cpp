/*
 * Turns small JSON texts into the two bonus records that GameData shares: the drop chances and the
 * amount dividers. A load writes the chances into the existing record but puts a new amounts
 * record in place, and a load that throws leaves the old amounts standing. Both records are static
 * and nothing here resets them, so values loaded by one test are still there for the next one in
 * the same process.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "src/core/json_prefs.h"
#include "src/data/game_data.h"
#include "tests/testing/log_capture.h"

namespace {

using engine::LogLevel;
using Amounts = GameData::BonusAmounts;

// The prefs get the address of the local document, so it has to live until the load returns.
void LoadBonuses(const char* section) {
    const Json bonuses = Json::parse(section);
    GameData::LoadBonuses(JsonPrefs(&bonuses));
}

// Expects the built-in chances, so within one process it has to run before a test that loads
// others.
TEST(GameBonusesTest, AnAbsentSectionKeepsTheChancesAndDividesByOne) {
    kr_test::LogCapture log;
    GameData::LoadBonuses(JsonPrefs(static_cast<const Json*>(nullptr)));
    const auto& chances = *GameData::BonusChancesData();
    EXPECT_EQ(chances.minPlayersForSpawn, 3);
    EXPECT_EQ(chances.goldChanceMin, 10);
    EXPECT_EQ(chances.goldChance, 200);
    EXPECT_EQ(chances.silverChance, 500);
    EXPECT_EQ(chances.experienceChance, 600);
    const auto& amounts = *GameData::BonusAmountsData();
    EXPECT_TRUE(amounts.dividers.empty());
    EXPECT_EQ(amounts.minRandomCoefficient, 1.0f);
    EXPECT_EQ(amounts.maxRandomCoefficient, 1.0f);
    EXPECT_EQ(amounts.GetDividerValue(0, BonusType::Silver, false, false), 1.0f);
    EXPECT_EQ(amounts.GetDividerValue(0, BonusType::Silver, false, false), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);  // the substitute row is not stored
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Suitable divider for tankGroupDelta = 0 not found! Using 1."));
}

TEST(GameBonusesTest, TheChancesAreOverwrittenInPlace) {
    const auto before = GameData::BonusChancesData();
    // A number in quotes is read as a number, a null becomes 0 instead of keeping the 500 or 600
    // from before, and an absent key such as goldChanceMin keeps its value.
    LoadBonuses(R"({"goldChance": 150, "silverChance": "450", "experienceChance": null})");
    // The pointer is the same after the load, so whoever holds the record sees the new chances
    // without asking again.
    EXPECT_EQ(GameData::BonusChancesData(), before);
    EXPECT_EQ(before->goldChance, 150);
    EXPECT_EQ(before->silverChance, 450);
    EXPECT_EQ(before->experienceChance, 0);
    EXPECT_EQ(before->goldChanceMin, 10);
}

TEST(GameBonusesTest, DividersChooseTheFieldOfTheKind) {
    LoadBonuses(R"({"amountDividers": [
        {"tankGroupDelta": 1, "silverBot": 4},
        {"tankGroupDelta": -1, "expInstantPlayer": 2, "expDropPlayer": 3, "expInstantBot": 5, "expDropBot": 7,
         "silverPlayer": 11, "silverBot": 13, "goldPlayer": 17}]})");
    struct Case {
        int delta;
        BonusType type;
        bool forBot;
        bool instant;
        float expected;
    };
    // The delta picks the row, then kind, bot and instant pick the field. Experience for a player
    // at delta -1 gives 2 when instant and 3 when dropped; silver for a bot gives 13 although
    // instant is set. A field the row lacks gives 1, as for silver of a player at delta 1, and so
    // does delta 0, which has no row.
    const Case cases[] = {
        {1, BonusType::Silver, true, false, 4},         {1, BonusType::Silver, false, true, 1},
        {1, BonusType::Experience, true, true, 1},      {-1, BonusType::Experience, false, true, 2},
        {-1, BonusType::Experience, false, false, 3},   {-1, BonusType::Experience, true, true, 5},
        {-1, BonusType::Experience, true, false, 7},    {-1, BonusType::Silver, false, false, 11},
        {-1, BonusType::Silver, true, true, 13},        {-1, BonusType::Gold, true, true, 1},
        {-1, BonusType::GoldRush, false, false, 1},     {0, BonusType::Silver, true, false, 1},
    };
    const auto& amounts = *GameData::BonusAmountsData();
    for (const Case& c : cases) {
        EXPECT_EQ(amounts.GetDividerValue(c.delta, c.type, c.forBot, c.instant), c.expected)
            << c.delta << " " << EnumNames::Name(c.type) << " bot " << c.forBot << " instant " << c.instant;
    }
}

TEST(GameBonusesTest, ARowWithoutDeltaIsDeltaZero) {
    const Amounts amounts(Json::parse(R"([{"silverPlayer": 6}])"));
    EXPECT_EQ(amounts.GetDividerValue(0, BonusType::Silver, false, false), 6.0f);
}

TEST(GameBonusesTest, ARepeatedDeltaFailsAndKeepsThePreviousAmounts) {
    LoadBonuses(R"({"amountDividers": [{"tankGroupDelta": 2, "silverBot": 3}], "silverRandCoeffMin": 0.5})");
    const auto previous = GameData::BonusAmountsData();
    // The second row with delta 1 makes the load throw before the new record is put in place, so
    // the pointer taken above is still the current one.
    EXPECT_THROW(LoadBonuses(R"({"amountDividers": [{"tankGroupDelta": 1}, {"tankGroupDelta": 1}]})"),
                 std::runtime_error);
    EXPECT_EQ(GameData::BonusAmountsData(), previous);
    EXPECT_EQ(previous->minRandomCoefficient, 0.5f);
    // The first load named no upper coefficient, which the loader fills with 1.
    EXPECT_EQ(previous->maxRandomCoefficient, 1.0f);
}

TEST(GameBonusesTest, TheRecordsOwnConstructorsLeaveTheirDefaults) {
    // A JSON string where the rows should be gives no dividers and no exception. Built without
    // LoadBonuses, the coefficients stay 0; the 1 for an absent key comes from the loader.
    const Amounts amounts(Json::parse(R"("no rows")"));
    EXPECT_TRUE(amounts.dividers.empty());
    EXPECT_EQ(amounts.minRandomCoefficient, 0.0f);
    const Amounts::Divider divider;
    EXPECT_EQ(divider.GetValue(BonusType::Experience, true, false), 1.0f);
}

}  // namespace
