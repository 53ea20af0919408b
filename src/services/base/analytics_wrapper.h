// `AnalyticsWrapper`: the one front of the client's analytics reports. Every report goes first
// to the metrics service (`AnalyticsMetrics`); events, screens and timings also go to the
// event-analytics service once its dependency check has passed, except in debug builds and
// Xiaomi builds (`StopLog`). Fire and forget: nothing is returned. The component, placed by the
// start-up, begins the event-analytics set-up when it starts; the rest is static. Main thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "src/core/enum_extensions.h"
#include "src/data/social_platform.h"
#include "src/services/base/analytics_buying_parameters.h"
#include "src/services/base/analytics_currency_parameters.h"
#include "src/services/base/analytics_enums.h"
#include "src/services/base/analytics_error_parameters.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/services/base/analytics_metrics.h"
#include "src/services/base/analytics_timing_parameters.h"

class AnalyticsWrapper : public engine::Behaviour {
public:
    // Asks the event-analytics service to check its dependencies.
    void Start() override;
    // The set-up it began ends with it (the end of the run).
    void OnDestroy() override;

    static bool StopLog();
    static bool EventAnalyticsInitialized() { return s_eventAnalyticsInitialized.load(); }
    // Logs "Enabling data collection.", switches the collection on and sets the flag.
    static void InitializeEventAnalytics();

    static void LogEvent(const AnalyticsEventParameters& event);
    static void LogScreen(std::string_view title);
    template <NamedEnum E>
    static void LogScreen(E screen) {
        LogScreen(EnumExtensions::ToFriendlyString(screen));
    }
    static void LogTiming(const AnalyticsTimingParameters& timing);
    static void LogLevelUp(std::int32_t level, std::int32_t silverAward, std::int32_t goldAward);
    static void LogCurrencyEarned(const AnalyticsCurrencyParameters& earned);
    static void LogBuying(const AnalyticsBuyingParameters& purchase);
    static void LogError(const AnalyticsErrorParameters& report);
    static void LogSelection(AnalyticsEnums::Screens screen, bool yes);
    static void LogSocial(SocialPlatform platform);
    static void LogSocialPost(SocialPlatform platform, AnalyticsEnums::SocialPostCategory category);
    template <NamedEnum E>
    static void LogStartTutorialStep(AnalyticsEnums::Subject subject, E step) {
        Metrics().LogStartTutorialStep(Step(subject, step));
    }
    template <NamedEnum E>
    static void LogEndTutorialStep(AnalyticsEnums::Subject subject, E step) {
        Metrics().LogEndTutorialStep(Step(subject, step));
    }
    static void LogBattleLessonsSkip();

private:
    static AnalyticsMetrics& Metrics();
    static bool EventAnalyticsOn() { return !StopLog() && EventAnalyticsInitialized(); }
    template <NamedEnum E>
    static AnalyticsTutorialStep Step(AnalyticsEnums::Subject subject, E step) {
        return {subject, static_cast<std::int32_t>(step), std::string(EnumNames::Name(step))};
    }

    // Set once, possibly from the dependency check's thread.
    inline static std::atomic<bool> s_eventAnalyticsInitialized{false};
};
