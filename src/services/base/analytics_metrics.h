// `AnalyticsMetrics`: the metrics service's side of every analytics report, which the front
// calls first for each. Owned by the services' front; the metrics wrapper implements it and
// `LinksInstaller` installs it through `UpwardLink`; without it the reports go nowhere.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "src/data/social_platform.h"
#include "src/services/base/analytics_enums.h"

class AnalyticsBuyingParameters;
class AnalyticsCurrencyParameters;
class AnalyticsEventParameters;
class AnalyticsTimingParameters;
struct AnalyticsErrorParameters;

// A tutorial step: a hangar tutorial or a battle lesson, by kind, number and member name.
struct AnalyticsTutorialStep {
    AnalyticsEnums::Subject kind = AnalyticsEnums::Subject::Tutorial;
    std::int32_t value = 0;
    std::string name;
};

class AnalyticsMetrics {
public:
    virtual ~AnalyticsMetrics() = default;

    virtual void LogEvent(const AnalyticsEventParameters&) {}
    virtual void LogScreen(std::string_view) {}
    virtual void LogTiming(const AnalyticsTimingParameters&) {}
    virtual void LogLevelUp(std::int32_t, std::int32_t, std::int32_t) {}
    virtual void LogCurrencyEarned(const AnalyticsCurrencyParameters&) {}
    virtual void LogBuying(const AnalyticsBuyingParameters&) {}
    virtual void LogError(const AnalyticsErrorParameters&) {}
    virtual void LogSelection(AnalyticsEnums::Screens, bool) {}
    virtual void LogSocial(SocialPlatform) {}
    virtual void LogSocialPost(SocialPlatform, AnalyticsEnums::SocialPostCategory) {}
    virtual void LogStartTutorialStep(const AnalyticsTutorialStep&) {}
    virtual void LogEndTutorialStep(const AnalyticsTutorialStep&) {}
    virtual void LogBattleLessonsSkip() {}
};
