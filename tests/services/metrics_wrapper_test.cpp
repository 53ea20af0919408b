/*
 * Drives MetricsWrapper through its own identification calls and through the static
 * AnalyticsWrapper calls, and reads what a fake metrics service recorded. The fixture installs the
 * links and the fake, then sets the wrapper up on an inactive object and activates it once its
 * version and credentials are in place. SetUser tells the service who is playing; the other calls
 * send events, progressions or amounts. Profile and settings are shared state, so two scope
 * members put them back after each test.
 */
#include "src/services/metrics_wrapper.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/installers/links_installer.h"
#include "src/services/base/analytics_wrapper.h"
#include "tests/data/support/profile_scope.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/value_scope.h"

namespace {

class MetricsWrapperTest : public kr_test::EngineTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    MetricsWrapperTest() {
        LinksInstaller::Install();
        sdk::MetricsService::SetCurrent(&service);
        GameSettings::isAnalyticsServiceEnabled = true;
        ProfileInfo::profileId = 12;
        engine::GameObject* object = engine::GameObject::Create("Metrics");
        // Adding a component to an active object wakes it at once. While the object is inactive,
        // the version and credentials can be filled in before the wrapper first runs.
        object->SetActive(false);
        wrapper = object->AddComponent<MetricsWrapper>();
        wrapper->bundleVersion = "1.0.0";
        wrapper->Credentials[0] = {MetricsPlatform::Android, "key", "secret"};
        object->SetActive(true);
    }
    ~MetricsWrapperTest() override { sdk::MetricsService::SetCurrent(nullptr); }

    // Initialised before the constructor body sets the option to true, so it keeps the value from
    // before the test.
    kr_test::ValueScope<bool> keepEnabled{GameSettings::isAnalyticsServiceEnabled};
    sdk::FakeMetricsService service;
    MetricsWrapper* wrapper = nullptr;
};

TEST_F(MetricsWrapperTest, TheUserIdNamesTheTitleTheProfileTheRegionAndTheVersion) {
    EXPECT_EQ(MetricsWrapper::UserId(), "UG #12 Europe v1.0.0");
    // A profile id of 0 drops the whole number part, instead of giving "#0".
    ProfileInfo::profileId = 0;
    EXPECT_EQ(MetricsWrapper::UserId(), "UG Europe v1.0.0");
}

TEST_F(MetricsWrapperTest, ARepeatedIdentificationMergesNothingAndANewPlayerMergesTheOldId) {
    MetricsWrapper::SetUser();
    EXPECT_EQ(service.userId, "UG #12 Europe v1.0.0");
    EXPECT_EQ(service.initialized, 1);
    MetricsWrapper::SetDataUser();
    MetricsWrapper::SetUser();
    // Three identifications with the same id have run by now; merging happens only when the id
    // differs from the last one.
    EXPECT_TRUE(service.merged.empty());

    // Going from player 12 to 40 changes the id, so the new user is given a record that names the
    // old one.
    ProfileInfo::profileId = 40;
    MetricsWrapper::SetUser();
    EXPECT_EQ(service.userId, "UG #40 Europe v1.0.0");
    ASSERT_EQ(service.merged.size(), 1u);
    EXPECT_EQ(service.merged[0].first, "Previous User");
    const auto& items = service.merged[0].second;
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0], "UserId='UG #12 Europe v1.0.0'");
    // Only the start is compared, as the time differs from run to run.
    EXPECT_TRUE(items[1].starts_with("Date and time='"));
    EXPECT_EQ(items[2], "NickName='" + ProfileInfo::PlayerName() + "'");
}

TEST_F(MetricsWrapperTest, DisabledMetricsRemoveTheWrapperAtTheFirstIdentification) {
    // The wrapper woke with the option on, so its removal shows that the option is read again at
    // identification. The calls after the removal must find no wrapper and send nothing.
    GameSettings::isAnalyticsServiceEnabled = false;
    MetricsWrapper::SetUser();
    EXPECT_TRUE(MetricsWrapper::InstanceIsNull());
    AnalyticsWrapper::LogScreen("MainMenu");
    MetricsWrapper::SetUser();
    EXPECT_TRUE(service.events.empty());
    EXPECT_TRUE(service.userId.empty());
}

TEST_F(MetricsWrapperTest, TutorialStepsAreProgressionsAndTheTitlesLastTutorialFinishesIt) {
    AnalyticsWrapper::LogEndTutorialStep(AnalyticsEnums::Subject::Tutorial, Tutorials::buyCamouflage);
    AnalyticsWrapper::LogEndTutorialStep(AnalyticsEnums::Subject::Tutorial, Tutorials::buySuperWeapons);
    AnalyticsWrapper::LogStartTutorialStep(AnalyticsEnums::Subject::Tutorial, Tutorials::battleTutorial);
    // The skip changes the tutorial state but is no progression: four calls leave three entries in
    // the list of progressions.
    AnalyticsWrapper::LogBattleLessonsSkip();
    EXPECT_EQ(service.calls, (std::vector<std::string>{"end Tutorials. 3400. T. buy Camouflage",
                                                       "end Tutorials. 3600. T. buy Super Weapons",
                                                       "start Tutorials. 1100. T. battle Tutorial"}));
    EXPECT_EQ(service.tutorialStates, (std::vector<std::int32_t>{-2, -1, 0}));
}

TEST_F(MetricsWrapperTest, EventsCarryTheirParametersInOrderAndZeroAmountsSendNothing) {
    AnalyticsWrapper::LogEvent(AnalyticsEventParameters().SetCategory(AnalyticsEnums::Category::Quest).SetValue(3));
    ASSERT_EQ(service.events.size(), 1u);
    const auto& [name, parameters] = service.events[0];
    EXPECT_EQ(name, "LogEvent");
    // Action and label are not set, yet they take their places, so the value is at index 3.
    ASSERT_EQ(parameters.size(), 4u);
    EXPECT_EQ(parameters[0], (sdk::MetricsService::Parameter{"eventCategory", std::string("Quest ")}));
    EXPECT_EQ(parameters[3], (sdk::MetricsService::Parameter{"eventValue", std::int64_t{3}}));

    AnalyticsCurrencyParameters nothing;
    // An earning made up only of zeros sends nothing. In the second one Silver is 0 and Experience
    // 30, and only the experience is sent.
    nothing.SetCurrency(ProfileInfo::PriceCurrency::Silver, 0);
    AnalyticsWrapper::LogCurrencyEarned(nothing);
    AnalyticsCurrencyParameters earned;
    earned.SetCurrency(ProfileInfo::PriceCurrency::Silver, 0).SetExperience(30);
    AnalyticsWrapper::LogCurrencyEarned(earned);
    EXPECT_EQ(service.calls, std::vector<std::string>{"earned 30 Experience"});
}

TEST_F(MetricsWrapperTest, TheMirrorKeepsTenLinesAndWritesItsFileInTheDataFolder) {
    wrapper->LogInFile = true;
    // Eleven lines, Page0 to Page10, go into a mirror of ten, so the oldest, Page0, drops out and
    // Page1 becomes the first. The file is not cut in the same way: it still begins with Page0.
    for (int i = 0; i < 11; ++i) AnalyticsWrapper::LogScreen("Page" + std::to_string(i));
    ASSERT_EQ(wrapper->guiText.size(), 10u);
    EXPECT_EQ(wrapper->guiText.front(), "[LogScreen]  Page1");
    const std::filesystem::path file = MetricsWrapper::MirrorFilePath();
    EXPECT_EQ(file.parent_path(), std::filesystem::path(engine::Application::persistentDataPath()));
    // Opened as binary so that line ends are not translated. getline stops at the line feed and
    // leaves the carriage return, which shows that lines end with both.
    std::ifstream in(file, std::ios::binary);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "[LogScreen]  Page0\r");
}

}  // namespace
