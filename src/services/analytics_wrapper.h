// `AnalyticsWrapper`: the front of analytics. This build has no analytics service, so a report is
// written to the log. `AnalyticsScreenLink` hands the interface's screen views to it through
// `ScreenAnalytics`, `AnalyticsErrorLink` the vehicles' error reports through `ErrorAnalytics`.
// Stateless; main thread only.
#pragma once

#include <string_view>

#include "src/gui/pages/screen_analytics.h"
#include "src/vehicles/parts/analytics_error_parameters.h"

class AnalyticsWrapper {
public:
    // A screen view with that title.
    static void LogScreen(std::string_view title);
    // An error report.
    static void LogError(const AnalyticsErrorParameters& report);
};

class AnalyticsErrorLink : public ErrorAnalytics {
public:
    void LogError(const AnalyticsErrorParameters& report) override { AnalyticsWrapper::LogError(report); }
};

class AnalyticsScreenLink : public ScreenAnalytics {
public:
    void LogScreen(std::string_view title) override { AnalyticsWrapper::LogScreen(title); }
};
