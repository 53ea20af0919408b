/*
 * Runs AnalyticsWrapper against a fake event service and a recording AnalyticsMetrics, to see
 * which of the two each call reaches. The fixture installs both, turns the debug build flag off,
 * and later puts the flag and the game title back. A test sets the fake's status before
 * StartFront, because the dependency check runs as the wrapper starts.
 */
#include "src/services/base/analytics_wrapper.h"

#include <gtest/gtest.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/event_analytics.h"
#include "src/core/upward_link.h"
#include "src/data/game_titles.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Copies each title into a string of its own, since the view need not stay valid after the call.
struct ScreenTitles : AnalyticsMetrics {
    void LogScreen(std::string_view title) override { titles.emplace_back(title); }
    std::vector<std::string> titles;
};

class AnalyticsFront : public kr_test::EngineTest {
protected:
    AnalyticsFront() {
        engine::Debug::SetDebugBuild(false);
        sdk::EventAnalytics::SetCurrent(&events);
        UpwardLink<AnalyticsMetrics>::Install(&metrics);
    }
    ~AnalyticsFront() override {
        UpwardLink<AnalyticsMetrics>::Install(nullptr);
        sdk::EventAnalytics::SetCurrent(nullptr);
        engine::Debug::SetDebugBuild(m_debugBuild);
        GameTitles::SetCurrentGame(m_game);
    }

    void StartFront() {
        engine::GameObject::Create("Analytics")->AddComponent<AnalyticsWrapper>();
        Frames(1);
    }

    sdk::FakeEventAnalytics events;
    ScreenTitles metrics;

private:
    // Members are initialised before the constructor body runs, so these hold the flag and title
    // from before the fixture changed them.
    const bool m_debugBuild = engine::Debug::isDebugBuild();
    const Game m_game = GameTitles::CurrentGame();
};

TEST_F(AnalyticsFront, EventsGoToBothServicesWithTheirParametersInOrder) {
    StartFront();
    EXPECT_TRUE(events.collecting);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Enabling data collection."));
    // Category and action are not set, yet they are sent as empty strings, so an event carries
    // four parameters in a fixed order.
    AnalyticsWrapper::LogEvent(AnalyticsEventParameters().SetLabel(AnalyticsEnums::Subject::Day, 2).SetValue(5));
    AnalyticsWrapper::LogScreen(AnalyticsEnums::Screens::RateThisGame);
    ASSERT_EQ(events.events.size(), 2u);
    using P = sdk::EventAnalytics::Parameter;
    EXPECT_EQ(events.events[0].name, "LogEvent");
    EXPECT_EQ(events.events[0].parameters,
              (std::vector<P>{{"eventCategory", std::string()},
                              {"eventAction", std::string()},
                              {"eventLabel", std::string("Day 2")},
                              {"eventValue", std::int64_t{5}}}));
    EXPECT_EQ(events.events[1].name, "Rate This Game");
    EXPECT_EQ(metrics.titles, std::vector<std::string>{"Rate This Game"});
}

TEST_F(AnalyticsFront, DebugAndXiaomiBuildsAndAFailedCheckReachOnlyTheMetrics) {
    events.status = "missing";
    StartFront();
    AnalyticsWrapper::LogScreen("Battle");
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "event-analytics dependencies: missing"));

    AnalyticsWrapper::InitializeEventAnalytics();
    engine::Debug::SetDebugBuild(true);
    AnalyticsWrapper::LogScreen("Battle");
    // The flag goes off again before the title changes, so a debug build cannot be the reason the
    // last screen stays away from the event service.
    engine::Debug::SetDebugBuild(false);
    GameTitles::SetCurrentGame(Game::LokmaraXiaomi);
    AnalyticsWrapper::LogScreen("Battle");
    EXPECT_TRUE(events.events.empty());
    EXPECT_EQ(metrics.titles.size(), 3u);
}

}  // namespace
