// `AnalyticsWrapper`: the front of analytics. This build has no analytics service, so a report is
// written to the log. `AnalyticsScreenLink` hands the interface's screen views to it through
// `ScreenAnalytics`. Stateless; main thread only.
#pragma once

#include <string_view>

#include "src/gui/pages/screen_analytics.h"

class AnalyticsWrapper {
public:
    // A screen view with that title.
    static void LogScreen(std::string_view title);
};

class AnalyticsScreenLink : public ScreenAnalytics {
public:
    void LogScreen(std::string_view title) override { AnalyticsWrapper::LogScreen(title); }
};
