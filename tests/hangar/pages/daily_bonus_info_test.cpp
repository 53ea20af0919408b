/*
 * Checks how daily bonus records are read from JSON: the options document must give one record per
 * element of its day list, in the same order, and a record whose day is absent, text or null must
 * read as day 0 and log errors.
 */
#include "src/hangar/pages/daily_bonus_info.h"

#include <gtest/gtest.h>

#include "src/installers/links_installer.h"
#include "tests/data/support/options_fixture.h"

namespace {

using engine::LogLevel;

class DailyBonusInfoTest : public kr_test::OptionsTest {
protected:
    DailyBonusInfoTest() { LinksInstaller::Install(); }
};

TEST_F(DailyBonusInfoTest, TheOptionsBringOneDayPerElementInOrder) {
    ASSERT_TRUE(Load(document));
    const Json& days = document["DailyBattleBonus"]["days"];
    ASSERT_EQ(GameData::dailyBonusInfos.size(), days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        ASSERT_TRUE(GameData::dailyBonusInfos[i]);
        // Days count from 1 while the list counts from 0, so the checks below on elements 2 and 6
        // are about days 3 and 7.
        EXPECT_EQ(GameData::dailyBonusInfos[i]->day, static_cast<std::int32_t>(i + 1));
    }
    EXPECT_EQ(GameData::dailyBonusInfos[2]->entity.type, EntityTypes::consumable);
    EXPECT_EQ(GameData::dailyBonusInfos[2]->entity.amount, 3);
    EXPECT_EQ(GameData::dailyBonusInfos[6]->entity.Price(), ProfileInfo::Price(25, ProfileInfo::PriceCurrency::Gold));
    EXPECT_EQ(GameData::dailyBonusInfos[6]->bgType, Kroval::BgType::gold);
}

TEST_F(DailyBonusInfoTest, ADayWithoutANumberIsLoggedAndReadsZero) {
    for (const char* text : {R"({"type": "vip"})", R"({"type": "vip", "day": "first"})", R"({"type": "vip", "day": null})"}) {
        const DailyBonusInfo info(Json::parse(text));
        EXPECT_EQ(info.day, 0) << text;
        EXPECT_EQ(info.bgType, Kroval::BgType::none) << text;
    }
    // Three texts with two errors each.
    EXPECT_EQ(log.Count(LogLevel::Error), 6);  // the reader's line and the record's, each time
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Hangar DailyBonus parsing errors!!! day number  = 0"));
}

}  // namespace
