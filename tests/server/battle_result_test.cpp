/*
 * Checks how battle results and battle options are read from JSON, and how accuracy is computed
 * from hits and shots. The cases work on plain objects, with no server or engine fixture: a JSON
 * text goes through `load` and the fields are compared afterwards. Several tests load twice into
 * one object, because what a second answer keeps and what it resets is part of the contract. For
 * results the award can outlive an answer, while options fall back to their defaults on each load.
 */
#include "src/server/battle_result.h"

#include <gtest/gtest.h>

#include "src/server/battle_options.h"

namespace {

// Gives the plain and the Saclos counters the same numbers, so one table of cases serves both
// accuracy methods.
Http::BattleResult Shots(std::int32_t hits, std::int32_t shoots) {
    Http::BattleResult result;
    result.hits = hits;
    result.shoots = shoots;
    result.hitsSaclos = hits;
    result.shootsSaclos = shoots;
    return result;
}

TEST(BattleResultTest, AccuracyRoundsHalvesToEvenAndCoversTheEnds) {
    struct Case {
        std::int32_t hits, shoots, accuracy;
    };
    // Halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38, 1
    // of 200 is 0.5 and gives 0. More hits than shots is not capped (9 of 4 gives 225), and hits
    // without shots read 100, but a negative count reads 0. 21474836 times 100 is 2147483600,
    // which a float can hold only as 2147483648, one past the largest int32; that case and the
    // next expect 100.
    const Case cases[] = {
        {7, 9, 78},   {1, 8, 12},    {3, 8, 38},  {0, 0, 0},   {3, 0, 100},       {0, 5, 0},
        {9, 4, 225},  {1, 200, 0},   {3, 200, 2}, {-3, 0, 0},  {21474836, 1, 100}, {2147483647, 1, 100},
    };
    for (const Case& c : cases) {
        const Http::BattleResult result = Shots(c.hits, c.shoots);
        EXPECT_EQ(result.Accuracy(), c.accuracy) << c.hits << " of " << c.shoots;
        EXPECT_EQ(result.AccuracySaclos(), c.accuracy) << c.hits << " of " << c.shoots;
    }
}

TEST(BattleResultTest, LoadReadsBothObjectsAndDefaultsMissingPaths) {
    Http::BattleResult result;
    // Numbers may come as strings: "25" and "4" are read like 25 and 4. `isEnoughPlayers` and
    // `gold` are left out here to show their defaults.
    result.load(Json::parse(R"({"result": {"place": 3, "isProperBattleEnd": true,
        "award": {"currency": "Gold", "value": "25"}},
        "stats": {"silverBase": 1200, "frags": "4", "mileage": 12.5, "isNewbie": true, "maxKillsInARow": 2}})"));
    EXPECT_EQ(result.place, 3);
    EXPECT_TRUE(result.isProperBattleEnd);
    EXPECT_FALSE(result.isEnoughPlayers);
    EXPECT_EQ(result.award, ProfileInfo::Price::Gold(25));
    EXPECT_EQ(result.silverBase, 1200);
    EXPECT_EQ(result.frags, 4);
    EXPECT_FLOAT_EQ(result.mileage, 12.5f);
    EXPECT_TRUE(result.isNewbie);
    EXPECT_EQ(result.maxKillsInARow, 2);
    EXPECT_EQ(result.gold, 0);

    // A later answer without an award keeps it; a place missing from "result" reads 0.
    result.load(Json::parse(R"({"result": {}})"));
    EXPECT_EQ(result.award, ProfileInfo::Price::Gold(25));
    EXPECT_EQ(result.place, 0);
    // A missing "stats" object resets its fields too: the 1200 of the first answer is gone.
    EXPECT_EQ(result.silverBase, 0);
}

// Each stats path with a value of its own, so a path read into another field shows.
TEST(BattleResultTest, EveryStatsPathFillsItsOwnField) {
    using R = Http::BattleResult;
    // Pairs of JSON key and member pointer, so the filling loop and the checking loop run over the
    // same list. A new stats field needs a row here to be covered.
    const std::pair<const char*, std::int32_t R::*> counts[] = {
        {"gold", &R::gold}, {"silverBase", &R::silverBase}, {"silverVIP", &R::silverVIP},
        {"experienceBase", &R::experienceBase}, {"experienceVIP", &R::experienceVIP}, {"fuel", &R::fuel},
        {"speedBoosters", &R::speedBoosters}, {"reloadBoosters", &R::reloadBoosters},
        {"attackBoosters", &R::attackBoosters}, {"heals", &R::heals}, {"mines", &R::mines},
        {"missiles", &R::missiles}, {"shoots", &R::shoots}, {"shootsSaclos", &R::shootsSaclos},
        {"shootsIrcm", &R::shootsIrcm}, {"hits", &R::hits}, {"hitsSaclos", &R::hitsSaclos},
        {"takenHits", &R::takenHits}, {"takenHitsSaclos", &R::takenHitsSaclos}, {"givenDamage", &R::givenDamage},
        {"givenDamageSaclos", &R::givenDamageSaclos}, {"takenDamage", &R::takenDamage},
        {"takenDamageSaclos", &R::takenDamageSaclos}, {"frags", &R::frags}, {"deaths", &R::deaths},
        {"maxKillsInARow", &R::maxKillsInARow},
    };
    const std::pair<const char*, bool R::*> flags[] = {
        {"isBattleAsVip", &R::isBattleAsVip}, {"isDoubleExp", &R::isDoubleExp}, {"isNewbie", &R::isNewbie}};
    Json answer = Json::parse(R"({"result": {"isEnoughPlayers": true}, "stats": {"mileage": 0.5}})");
    // The 26 counts get 1 to 26. Starting at 1 matters, since a field that was not read stays 0
    // and must not match.
    std::int32_t value = 1;
    for (const auto& [key, field] : counts) answer["stats"][key] = value++;
    for (const auto& [key, field] : flags) answer["stats"][key] = true;

    R result;
    result.load(answer);
    // Counting starts over, so the values line up with the fields only as both loops walk `counts`
    // in the same order.
    value = 1;
    for (const auto& [key, field] : counts) EXPECT_EQ(result.*field, value++) << key;
    for (const auto& [key, field] : flags) EXPECT_TRUE(result.*field) << key;
    EXPECT_FLOAT_EQ(result.mileage, 0.5f);
    EXPECT_TRUE(result.isEnoughPlayers);
    EXPECT_FALSE(result.isProperBattleEnd);
}

TEST(BattleResultTest, AnswerWithoutResultOrWithABadAwardChangesNothingItShouldNot) {
    Http::BattleResult result;
    // Without a "result" object "stats" is not read either: `frags` stays 0 despite the 9, and
    // `place` keeps its initial 100.
    result.load(Json::parse(R"({"stats": {"frags": 9}})"));
    EXPECT_EQ(result.place, 100);
    EXPECT_EQ(result.frags, 0);
    EXPECT_EQ(result.award, ProfileInfo::Price::Silver(0));

    // An unknown currency spoils just the award, which keeps its old value; `place` beside it is
    // still taken.
    result.load(Json::parse(R"({"result": {"place": 1, "award": {"currency": "Diamonds", "value": 5}}})"));
    EXPECT_EQ(result.place, 1);
    EXPECT_EQ(result.award, ProfileInfo::Price::Silver(0));
}

TEST(BattleOptionsTest, LoadTakesEachBonusKeyWithItsDefault) {
    Http::BattleOptions options;
    // An empty object is a valid answer: it sets `loaded` and leaves the defaults in force.
    options.load(Json::object());
    EXPECT_TRUE(options.loaded);
    EXPECT_EQ(options.bonusDispatcher.bonusesInRoom, 4);
    EXPECT_FLOAT_EQ(options.bonusDispatcher.bonusRefreshInterval, 60.0f);
    EXPECT_EQ(options.bonusDispatcher.healthBonusChance, 10);
    EXPECT_EQ(options.bonusDispatcher.fuelBonusChance, 10);
    EXPECT_EQ(options.bonusDispatcher.missileBonusChance, 0);

    // A value of the wrong type counts as missing, so "many" gives the default 10 while the 6 next
    // to it is taken.
    options.load(Json::parse(R"({"BonusDispatcher": {"bonusesInRoom": 6, "healthBonusChance": "many"}})"));
    EXPECT_EQ(options.bonusDispatcher.bonusesInRoom, 6);
    EXPECT_EQ(options.bonusDispatcher.healthBonusChance, 10);
    EXPECT_FLOAT_EQ(options.bonusDispatcher.bonusRefreshInterval, 60.0f);

    // An array in place of the object gives the defaults, not the previous load: the 6 goes back
    // to 4.
    options.load(Json::parse(R"({"BonusDispatcher": [1, 2]})"));
    EXPECT_EQ(options.bonusDispatcher.bonusesInRoom, 4);

    // Set by hand to a value other than the default, so that `reset` has something to undo.
    options.bonusDispatcher.landmineBonusChance = 3;
    options.reset();
    EXPECT_FALSE(options.loaded);
    EXPECT_EQ(options.bonusDispatcher.landmineBonusChance, 0);
}

}  // namespace
