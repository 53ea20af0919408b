/*
 * Makes a CrashReportingInitializer, announces hangars and loaded profiles through Dispatcher, and
 * reads the user id and keys that reach a fake crash-report SDK. The fake is current before the
 * component exists, and a failing status has to be set before that too.
 */
#include "src/services/crash_reporting_initializer.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/sdk/crash_reports.h"
#include "src/core/dispatcher.h"
#include "src/data/profile_info.h"
#include "tests/data/support/profile_scope.h"
#include "tests/testing/engine_fixture.h"

namespace {

class CrashReportData : public kr_test::EngineTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    CrashReportData() { sdk::CrashReports::SetCurrent(&reports); }
    ~CrashReportData() override { sdk::CrashReports::SetCurrent(nullptr); }

    sdk::FakeCrashReports reports;
};

TEST_F(CrashReportData, TheUserDataFollowEachProfileOnceTheCheckHasPassed) {
    engine::GameObject::Create("Crash")->AddComponent<CrashReportingInitializer>();
    // The id is set after the component was made, so 31 can only come from a read at the time of
    // the event.
    ProfileInfo::profileId = 31;
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_EQ(reports.userId, "31");
    EXPECT_EQ(reports.keys.at("Region"), "Europe");
    // Only the presence of the key is checked, as its text depends on the profile.
    EXPECT_EQ(reports.keys.count("Nickname"), 1u);
    ProfileInfo::profileId = 32;
    Dispatcher::SendLocalEvent(EventId::ProfileInfoLoadedFromServer);
    EXPECT_EQ(reports.userId, "32");
}

TEST_F(CrashReportData, AFailedCheckSendsNothingForTheRun) {
    reports.status = "missing";
    engine::GameObject::Create("Crash")->AddComponent<CrashReportingInitializer>();
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_TRUE(reports.userId.empty());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "crash-report dependencies: missing"));
}

}  // namespace
