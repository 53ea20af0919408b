// The daily bonus cards: each day's state by the profile's current and missed days, whatever the
// day's number, and the card's name and caption.
#include "src/hangar/pages/daily_bonus_item.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/hangar/pages/daily_bonus_info.h"
#include "tests/testing/engine_fixture.h"

namespace {

using DayState = DailyBonusItem::DayState;

// Fills the static list with seven days worth 1000 to 7000 silver, and empties it afterwards so
// that the next test does not add to it.
class DailyBonusItemTest : public kr_test::EngineTest {
protected:
    DailyBonusItemTest() {
        for (int day = 1; day <= 7; ++day) {
            // Doubled braces come out as single ones; only {0} and {1} are replaced.
            GameData::dailyBonusInfos.push_back(std::make_shared<DailyBonusInfo>(Json::parse(
                fmt::format(R"({{"day": {0}, "type": "money", "money": {{"value": {1}, "currency": "Silver"}}}})", day, day * 1000))));
        }
    }
    ~DailyBonusItemTest() override { GameData::dailyBonusInfos.clear(); }

    // Makes new cards at each call, so the profile's day and missed count must be set beforehand.
    std::vector<DayState> States() {
        std::vector<DayState> states;
        for (const auto& info : GameData::dailyBonusInfos) {
            auto* card = engine::GameObject::Create("Card")->AddComponent<DailyBonusItem>();
            card->Initialize({info});
            states.push_back(card->State());
        }
        return states;
    }
};

TEST_F(DailyBonusItemTest, DaysArePassedCurrentFutureOrMissed) {
    constexpr DayState P = DayState::Passed, C = DayState::Current, F = DayState::Future, M = DayState::Missed;
    // The missed days are counted from the end of the list, and that comes before any other state.
    // With two missed, cards 6 and 7 are missed even on day 7, so no card is current then.
    const struct {
        int day;
        int missed;
        std::vector<DayState> states;
    } cases[] = {
        {3, 0, {P, P, C, F, F, F, F}},
        {3, 2, {P, P, C, F, F, M, M}},
        {7, 2, {P, P, P, P, P, M, M}},  // the last cards are missed whatever their number
        {1, 7, {M, M, M, M, M, M, M}},
    };
    for (const auto& c : cases) {
        ProfileInfo::dailyBonusDay = c.day;
        ProfileInfo::dailyBonusMissed = c.missed;
        EXPECT_EQ(States(), c.states) << "day " << c.day << ", missed " << c.missed;
    }
}

TEST_F(DailyBonusItemTest, ACardIsNamedByItsDayAndIndexedFromZero) {
    auto* card = engine::GameObject::Create("Card")->AddComponent<DailyBonusItem>();
    card->Initialize({GameData::dailyBonusInfos[2]});
    // The name has the day in two digits, while the id is the index, one less: day 3 gives
    // "day_03" and "2".
    EXPECT_EQ(card->gameObject()->name(), "day_03");
    EXPECT_EQ(card->GetUniqId(), "2");
    const auto unnumbered = std::make_shared<DailyBonusInfo>(Json::parse(R"({"type": "vip"})"));
    card->Initialize({unnumbered});
    EXPECT_EQ(card->gameObject()->name(), "day_00");
    // A record without a number has day 0, so its index falls to 0 - 1 = -1.
    EXPECT_EQ(card->DayIndex(), -1);
}

}  // namespace
