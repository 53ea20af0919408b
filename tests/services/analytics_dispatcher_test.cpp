/*
 * Sends game events through the local dispatcher and compares the lines that AnalyticsDispatcher
 * reports for them. The fixture links a recorder and fills the profile, whose level and vehicle
 * appear in many of the lines, before it creates the component. Each check goes through Reports,
 * which empties the recorder, sends one event and returns what arrived. The cases cover ordinary
 * events, leaving a battle during its tutorial, and payloads that are foreign, of the wrong type
 * or unknown.
 */
#include "src/services/analytics_dispatcher.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/battle/battle_tutorial.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "tests/data/support/profile_scope.h"
#include "tests/services/support/report_lines.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;

// A tutorial frozen in the middle of one lesson: running, not completed, and at pickUpBonus, the
// lesson named in the extra line that leaving a battle then adds.
struct RunningTutorial : BattleTutorial {
    bool IsRunning() const override { return true; }
    bool IsCompleted() const override { return false; }
    BattleLessons CurrentBattleLesson() const override { return BattleLessons::pickUpBonus; }
};

class AnalyticsDispatcherTest : public kr_test::EngineTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    AnalyticsDispatcherTest() {
        UpwardLink<AnalyticsMetrics>::Install(&reports);
        ProfileInfo::level = 4;
        // Past the battle tutorial, as the program's tutorial link reads it from the profile.
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        engine::GameObject::Create("Analytics")->AddComponent<AnalyticsDispatcher>();
    }
    // Both links are process-wide, so both are removed here, even though only one test installs a
    // tutorial.
    ~AnalyticsDispatcherTest() override {
        UpwardLink<AnalyticsMetrics>::Install(nullptr);
        UpwardLink<BattleTutorial>::Install(nullptr);
    }

    std::vector<std::string> Reports(EventId id, EventInfo* info) {
        reports.lines.clear();
        // The event must be handled before this call returns, since the lines are read straight
        // after it and no frame is run in between.
        Dispatcher::SendLocalEvent(id, info);
        return reports.lines;
    }

    kr_test::ReportLines reports;
};

TEST_F(AnalyticsDispatcherTest, GameEventsBecomeTheirReports) {
    using Lines = std::vector<std::string>;
    EventInfo_I lesson(5);
    EXPECT_EQ(Reports(EventId::BattleLessonStarted, &lesson), Lines{"start pickUpBonus"});
    EXPECT_EQ(Reports(EventId::BattleLessonAccomplished, &lesson),
              (Lines{"Battle Lessons |Completed |Battle Lesson pick Up Bonus|4", "end pickUpBonus"}));
    // This tutorial's number happens to equal the player's level. The last field is the level, as
    // other lines show: "Day 3" also ends in 4.
    EventInfo_I tutorial(4);
    EXPECT_EQ(Reports(EventId::TutorialCompleted, &tutorial),
              (Lines{"Tutorials |Completed |Tutorial buy Camouflage|4", "end buyCamouflage"}));
    EXPECT_EQ(Reports(EventId::BattleTutorialSkipping, nullptr), Lines{"skip"});
    // The payload is the reason the battle ended: 1 is reported as "Unknown Cause", while 0 in the
    // next test gives "Timeouted".
    EventInfo_I manually(1);
    EXPECT_EQ(Reports(EventId::BattleEnd, &manually), Lines{"Leave Battle |Left Battle Unknown Cause |Player Level 4|0"});
    EXPECT_EQ(Reports(EventId::TroubleDisconnect, nullptr), Lines{"Leave Battle |Left Battle Disconnected |Player Level 4|0"});
    EventInfo_S cause("ServerTimeout");
    EXPECT_EQ(Reports(EventId::NetDisconnectWithCause, &cause),
              Lines{"Net Disconnect |Net Disconnect Cause ServerTimeout|Player Level 4|0"});
    EventInfo_S place("After Battle");
    EXPECT_EQ(Reports(EventId::RewardedVideoClicked, &place), Lines{"Rewarded Video |Clicked |State After Battle|4"});
    EventInfo_I day(3);
    EXPECT_EQ(Reports(EventId::DailyBonusTaken, &day), Lines{"Daily Bonus |Taken |Day 3|4"});
    EventInfo_I reward(2);
    EXPECT_EQ(Reports(EventId::FortuneWheelRolled, &reward), Lines{"Fortune Wheel |Rolled |Reward cam|4"});
    // Set before the purchase because it is reported twice, once against the current vehicle and
    // once against the level.
    ProfileInfo::currentVehicle = 6;
    EventInfo_I camouflage(12);
    EXPECT_EQ(Reports(EventId::CamouflageBought, &camouflage),
              (Lines{"Camouflage Buying |Bought Camouflage ID 12|Vehicle ID 6|0",
                     "Camouflage Buying |Bought Camouflage ID 12|Player Level 4|0"}));
}

TEST_F(AnalyticsDispatcherTest, AnUnfinishedBattleTutorialAddsTheLessonsEvent) {
    RunningTutorial running;
    // With this link in place, BattleEnd adds a second line naming the current lesson; without it,
    // the test above gets only one.
    UpwardLink<BattleTutorial>::Install(&running);
    EventInfo_I timeout(0);
    EXPECT_EQ(Reports(EventId::BattleEnd, &timeout),
              (std::vector<std::string>{"Leave Battle |Left Battle Timeouted |Player Level 4|0",
                                        "Battle Lessons |Left Battle Timeouted |Battle Lesson pick Up Bonus|4"}));
    EXPECT_EQ(Reports(EventId::PlayerFled, nullptr).size(), 2u);
}

TEST_F(AnalyticsDispatcherTest, ForgedOrMisshapenEventsReportNothing) {
    // The first number says who used the consumable: 5 is another player, whose use must not be
    // reported here, while -1 is the player's own number in this test.
    EventInfo_II another(5, 3);
    EXPECT_TRUE(Reports(EventId::ConsumableUsed, &another).empty());
    EventInfo_II own(-1, 3);
    EXPECT_EQ(Reports(EventId::ConsumableUsed, &own).size(), 2u) << "once for the mode, once for the map";
    // A text payload where a number is expected: "3" is not converted, so the event is dropped
    // with one error.
    EventInfo_S wrong("3");
    EXPECT_TRUE(Reports(EventId::DailyBonusTaken, &wrong).empty());
    // The count covers the whole test so far, so it also shows that the other player's event was
    // passed over without an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // An id missing from the catalogue is still reported, by its number instead of a name, and the
    // gap is logged as an error.
    EventInfo_I unknown(404);
    EXPECT_EQ(Reports(EventId::ConsumableBought, &unknown),
              std::vector<std::string>{"Consumable Buying |Consumable ID 404|Player Level 4|0"});
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "404 is not in the catalogue"));
}

}  // namespace
