/*
 * Forwards static report calls to the object that `Metrics` finds and, for events, screens and
 * timings, builds a second call for the event-analytics service. `EventAnalyticsOn` decides on
 * that second call at each report, so one made before the dependency check has passed reaches the
 * metrics side alone and is not queued for later.
 */
#include "src/services/base/analytics_wrapper.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/sdk/event_analytics.h"
#include "src/core/upward_link.h"
#include "src/data/game_titles.h"

KR_COMPONENT(AnalyticsWrapper);

AnalyticsMetrics& AnalyticsWrapper::Metrics() { return UpwardLink<AnalyticsMetrics>::Get(); }

// Holds back only the reports to the event-analytics service; the dependency check and the
// switching on of collection do not ask it.
bool AnalyticsWrapper::StopLog() { return engine::Debug::isDebugBuild() || GameTitles::IsGame(Game::XiaomiBuild); }

void AnalyticsWrapper::Start() {
    // The callback captures nothing, so an answer that comes late does not depend on this
    // component still being alive.
    sdk::EventAnalytics::Current().CheckDependencies([](std::string_view status) {
        if (status == "available") {
            InitializeEventAnalytics();
        } else {
            engine::Debug::LogError(
                fmt::format("Could not resolve all event-analytics dependencies: {0}", status));
        }
    });
}

// The flag is static and outlives the component; left set, it would let a later start count as
// ready before its own check had passed.
void AnalyticsWrapper::OnDestroy() { s_eventAnalyticsInitialized = false; }

void AnalyticsWrapper::InitializeEventAnalytics() {
    engine::Debug::Log("Enabling data collection.");
    sdk::EventAnalytics::Current().SetCollectionEnabled(true);
    // Set last, so that a report which sees the flag finds collection already switched on.
    s_eventAnalyticsInitialized = true;
}

void AnalyticsWrapper::LogEvent(const AnalyticsEventParameters& event) {
    Metrics().LogEvent(event);
    if (!EventAnalyticsOn()) return;
    std::vector<sdk::EventAnalytics::Parameter> parameters;
    for (const auto& parameter : event.aEParameters) parameters.emplace_back(parameter.name, parameter.param);
    parameters.emplace_back(AnalyticsEventParameters::valueName, event.value);
    sdk::EventAnalytics::Current().LogEvent("LogEvent", parameters);
}

void AnalyticsWrapper::LogScreen(std::string_view title) {
    Metrics().LogScreen(title);
    // The title itself is the event's name and there are no parameters, unlike events and timings,
    // which go out under a fixed name.
    if (EventAnalyticsOn()) sdk::EventAnalytics::Current().LogEvent(title, {});
}

void AnalyticsWrapper::LogTiming(const AnalyticsTimingParameters& timing) {
    Metrics().LogTiming(timing);
    if (!EventAnalyticsOn()) return;
    sdk::EventAnalytics::Current().LogEvent("LogTiming", {{"timingCategory", timing.timingCategory},
                                                          {"timingInterval", timing.timingInterval},
                                                          {"timingName", timing.timingName},
                                                          {"timingLabel", timing.timingLabel}});
}

void AnalyticsWrapper::LogLevelUp(std::int32_t level, std::int32_t silverAward, std::int32_t goldAward) {
    // Level-ups and the reports below go to the metrics side alone, so `StopLog` has no effect on
    // them.
    Metrics().LogLevelUp(level, silverAward, goldAward);
}

void AnalyticsWrapper::LogCurrencyEarned(const AnalyticsCurrencyParameters& earned) { Metrics().LogCurrencyEarned(earned); }

void AnalyticsWrapper::LogBuying(const AnalyticsBuyingParameters& purchase) { Metrics().LogBuying(purchase); }

void AnalyticsWrapper::LogError(const AnalyticsErrorParameters& report) { Metrics().LogError(report); }

void AnalyticsWrapper::LogSelection(AnalyticsEnums::Screens screen, bool yes) { Metrics().LogSelection(screen, yes); }

void AnalyticsWrapper::LogSocial(SocialPlatform platform) { Metrics().LogSocial(platform); }

void AnalyticsWrapper::LogSocialPost(SocialPlatform platform, AnalyticsEnums::SocialPostCategory category) {
    Metrics().LogSocialPost(platform, category);
}

void AnalyticsWrapper::LogBattleLessonsSkip() { Metrics().LogBattleLessonsSkip(); }
