/*
 * Checks the lifetime of bought patterns and decals against the game clock, and their trip through
 * JSON. An item fixes its death time when it is built, as clock plus lifetime in hours, and later
 * calls compare that time with the clock. The tests therefore move the clock after building an
 * item instead of waiting.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json_text.h"
#include "src/data/game_data.h"
#include "src/data/purchased_pattern.h"
#include "tests/testing/engine_fixture.h"

namespace {

constexpr double kT = 2'000'000.0;

class PurchasedPatternTest : public kr_test::EngineTest {
protected:
    PurchasedPatternTest() {
        engine::GameObject::Create("GameData")->AddComponent<GameData>();
        GameData::SetCurrentTimeStamp(kT);
    }
};

TEST_F(PurchasedPatternTest, RunsOutLifetimeHoursLaterOnTheGameClock) {
    const PurchasedPattern item(5, 24.0);
    // 24 hours times 3600 gives 86,400 seconds on top of kT.
    EXPECT_EQ(item.Deathtime(), kT + 86'400.0);
    EXPECT_EQ(item.RemainingTimeInSecondsFloat(), 86'400.0f);
    EXPECT_FALSE(item.IsDead());
    GameData::SetCurrentTimeStamp(kT + 86'399.5);
    EXPECT_FALSE(item.IsDead());
    // The end belongs to the dead side: half a second before it the item still lives, at exactly
    // zero seconds left it does not.
    GameData::SetCurrentTimeStamp(kT + 86'400.0);
    EXPECT_TRUE(item.IsDead());
    GameData::SetCurrentTimeStamp(kT + 90'000.0);
    // The remainder is not clamped at zero; here it is 86,400 - 90,000 = -3,600.
    EXPECT_LT(item.RemainingTimeInSecondsFloat(), 0.0f);
}

TEST_F(PurchasedPatternTest, CorrectedDeathTimeIsUnixSecondsRoundedUp) {
    PurchasedPattern item(1, 0.0);
    item.deathTime = 100.2;
    // The two clocks differ by 31,536,000 seconds, so 100.2 becomes 31,536,100.2 and rounds up to
    // 31,536,101. A whole number, as below, stays as it is.
    EXPECT_EQ(item.CorrectedDeathTimeLong(), 31'536'101);
    item.deathTime = 100.0;
    EXPECT_EQ(item.CorrectedDeathTimeLong(), 31'536'100);
}

TEST_F(PurchasedPatternTest, DecalJsonComesBackWhateverTheClockReads) {
    const PurchasedDecal decal(11, 2.5);
    const std::string text = JsonText::Write(decal.ToDictionary());
    EXPECT_EQ(text, R"({"id":11,"lifetime":2.5,"deathTime":2009000.0})");
    // Reading back must take the stored death time. Working it out again from this clock would
    // give 2,021,345.678 instead of 2,009,000.
    GameData::SetCurrentTimeStamp(kT + 12'345.678);
    const Json parsed = *JsonText::Parse(text);
    const std::shared_ptr<PurchasedDecal> back = PurchasedDecal::FromDictionary(&parsed);
    EXPECT_EQ(back->id, 11);
    EXPECT_EQ(back->Lifetime(), 2.5);
    EXPECT_EQ(back->Deathtime(), decal.Deathtime());
    EXPECT_EQ(JsonText::Write(back->ToDictionary()), text);
}

TEST_F(PurchasedPatternTest, DeathTimeKeepsFullDoublePrecision) {
    PurchasedPattern item(3, 1.0);
    // Sixteen significant digits, more than a float or a shortened print could carry.
    item.deathTime = 1234567.123456789;
    const Json parsed = *JsonText::Parse(JsonText::Write(item.ToDictionary()));
    EXPECT_EQ(PurchasedPattern::FromDictionary(&parsed)->Deathtime(), 1234567.123456789);
}

TEST_F(PurchasedPatternTest, MissingKeysReadZeroAndWithoutDeathTimeTheItemHasRunOut) {
    const Json partial = Json::parse(R"({"id": 4, "lifetime": 24})");
    const auto item = PurchasedPattern::FromDictionary(&partial);
    EXPECT_EQ(item->id, 4);
    EXPECT_EQ(item->Deathtime(), 0.0);
    // The lifetime of 24 does not stand in for the missing death time: it reads as 0, which lies
    // before the clock's kT.
    EXPECT_TRUE(item->IsDead());
    // A null dictionary still yields an item, with zeros in it, not a null pointer.
    const auto none = PurchasedPattern::FromDictionary(nullptr);
    EXPECT_EQ(none->id, 0);
    EXPECT_EQ(none->Lifetime(), 0.0);
}

}  // namespace
