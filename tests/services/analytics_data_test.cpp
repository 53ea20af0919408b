// The quests kept for analytics between synchronisations: what is kept, what is reported failed
// once its position holds a later quest, and kept texts that cannot be read. Also the reports of
// a level's award and of a claimed quest.
#include "src/services/analytics_data.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json.h"
#include "platform/engine/prefs.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/hangar/pages/quest.h"
#include "src/services/award_analytics.h"
#include "tests/data/support/profile_scope.h"
#include "tests/services/support/report_lines.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;
using Lines = std::vector<std::string>;
using KR::Models::QuestsModel;

// `paid` marks a quest whose reward was already taken; such a quest is not kept for analytics.
Json KeptTask(const char* action, std::int64_t end, int amount, bool paid = false) {
    return {{"action", action}, {"expirationTime", end}, {"amount", amount}, {"isRewardReceived", paid}};
}

// Kill 5, a paid Win 3 and a Move of 5500 metres ending at `end`; the set ends at `setEnd`.
Json KeptSet(std::int64_t end, std::int64_t setEnd, bool setPaid = false) {
    // The place in "tasks" becomes the key of the kept quest: Kill is 0, Win 1 and Move 2, while
    // the set itself is kept under -1.
    return {{"expirationTime", setEnd},
            {"isRewardReceived", setPaid},
            {"tasks", {KeptTask("Kill", end, 5), KeptTask("Win", end, 3, true), KeptTask("Move", end, 5500)}}};
}

class AnalyticsDataTest : public kr_test::EngineTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    AnalyticsDataTest() {
        prefs = std::make_unique<engine::Prefs>(dataDir.Path());
        UpwardLink<AnalyticsMetrics>::Install(&reports);
        ProfileInfo::level = 4;
    }
    // The recorder is a member, so the link to it is removed before it is destroyed.
    ~AnalyticsDataTest() override { UpwardLink<AnalyticsMetrics>::Install(nullptr); }

    Lines Sync(const Json& set) {
        // Emptied first, so the returned lines come from this synchronisation alone.
        reports.lines.clear();
        const QuestsModel model(&set);
        AnalyticsData::QuestsSync(&model);
        return reports.lines;
    }
    std::string Kept() const { return prefs->GetString(AnalyticsData::AnalyticsQuestsKey); }

    std::unique_ptr<engine::Prefs> prefs;
    kr_test::ReportLines reports;
};

TEST_F(AnalyticsDataTest, TheFirstSynchronisationOnlyKeepsTheUnrewardedQuestsAndSavesAtOnce) {
    EXPECT_TRUE(Sync(KeptSet(1000, 2000)).empty());
    // Key 1 is absent because the Win quest was paid. The 5500 metres of the Move quest are kept
    // as 5, and "All" carries the end of the set, 2000, not that of its quests.
    EXPECT_EQ(Kept(), R"({"0":["1000","Kill 5"],"2":["1000","Move 5"],"-1":["2000","All"]})");
    // Read from disk without the test asking for a save, so the text can be there only if the
    // synchronisation wrote it.
    std::ifstream file(prefs->FilePath());
    std::stringstream saved;
    saved << file.rdbuf();
    EXPECT_NE(saved.str().find(AnalyticsData::AnalyticsQuestsKey), std::string::npos);

    EXPECT_TRUE(Sync(Json()).empty()) << "no quest list";
    EXPECT_EQ(Kept(), R"({"0":["1000","Kill 5"],"2":["1000","Move 5"],"-1":["2000","All"]})");
}

TEST_F(AnalyticsDataTest, QuestsReplacedByLaterOnesAreReportedFailedOnce) {
    Sync(KeptSet(1000, 2000));
    Json next = KeptSet(1000, 90000);
    // A kept quest has failed when its position now holds a later end. Position 0 goes from 1000
    // to 90000, so Kill 5 is reported; position 1 had nothing kept; position 2 still ends at 1000;
    // the set goes from 2000 to 90000, so "All" is reported.
    next["tasks"][0] = KeptTask("Win", 90000, 3);
    next["tasks"][1] = KeptTask("Die", 90000, 2);
    EXPECT_EQ(Sync(next), (Lines{"Quest |Failed Quest Kill 5|Player Level 4|0", "Quest |Failed Quest All|Player Level 4|0"}))
        << "the paid quest was not kept, and the Move quest still runs";
    // The kept ends now equal those of the same set, so nothing counts as replaced a second time.
    EXPECT_TRUE(Sync(next).empty());

    // A set whose reward was taken is not kept, so its successor reports no "All".
    Sync(KeptSet(1000, 90000, true));
    EXPECT_EQ(Kept().find("All"), std::string::npos);
    // The set's end moves on from 90000 to 180000, which would report "All" had it been kept.
    EXPECT_TRUE(Sync(KeptSet(1000, 180000)).empty());
}

TEST_F(AnalyticsDataTest, KeptQuestsThatCannotBeReadAreReplacedWithOneLine) {
    // Each text fails at a different step: not JSON, not an object, a key that is no number, a key
    // too large for an int, a value that is no array, an array without its text, and a time that
    // is no number.
    for (const char* kept : {"not json", "[1, 2]", R"({"first": ["1", "Kill 5"]})", R"({"99999999999": ["1", "Kill 5"]})",
                             R"({"0": "1 Kill 5"})", R"({"0": ["1"]})", R"({"0": ["soon", "Kill 5"]})"}) {
        SCOPED_TRACE(kept);
        // Cleared in each round, so the count of one below belongs to this text alone.
        log.Clear();
        prefs->SetString(AnalyticsData::AnalyticsQuestsKey, kept);
        EXPECT_TRUE(Sync(KeptSet(1000, 2000)).empty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(Kept(), R"({"0":["1000","Kill 5"],"2":["1000","Move 5"],"-1":["2000","All"]})");
    }
    // A numeric time is accepted as well as a text. The kept Kill 5 ends at 500 and the new one at
    // 1000, so it is reported although both have the same name: the end decides, not the text.
    prefs->SetString(AnalyticsData::AnalyticsQuestsKey, R"({"0": [500, "Kill 5"]})");
    EXPECT_EQ(Sync(KeptSet(1000, 2000)), Lines{"Quest |Failed Quest Kill 5|Player Level 4|0"}) << "a time kept as a number";
}

TEST_F(AnalyticsDataTest, ALevelsAwardAndAClaimedQuestAreReported) {
    ProfileInfo::currentVehicle = 6;
    ProfileInfo::gold = 40;
    ProfileInfo::silver = 900;
    AwardAnalytics::LogLevelUp(3, 1500, 3);
    // The first three lines show the profile's state, 40 gold and 900 silver, and not the award;
    // only the last line carries the arguments.
    EXPECT_EQ(reports.lines, (Lines{"Level Up |Player Level 4|Vehicle ID 6|0", "Level Up |Player Level 4|Gold Amount 40|0",
                                    "Level Up |Player Level 4|Silver Amount 900|0", "level up 3 1500 3"}));

    reports.lines.clear();
    const KR::Models::Quest kill(KeptTask("Kill", 1000, 5), 0);
    AwardAnalytics::LogQuestRewardReceived(&kill, ProfileInfo::Price::Silver(100));
    ProfileInfo::isPlayerVIP = true;
    // A null quest stands for the whole set and is reported as "All". Without a price there is no
    // "earned" line, and for this VIP player the value is 2 where the first claim had 1.
    AwardAnalytics::LogQuestRewardReceived(nullptr, std::nullopt);
    EXPECT_EQ(reports.lines, (Lines{"Quest |Completed Quest Kill 5|Player Level 4|1", "earned Silver=100",
                                    "Quest |Completed Quest All|Player Level 4|2"}));
}

}  // namespace
