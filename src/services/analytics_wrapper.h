// `AnalyticsWrapper`: the front of analytics. This build has no analytics service, so a report is
// written to the log. `AnalyticsScreenLink` hands the interface's screen views to it through
// `ScreenAnalytics`, `AnalyticsErrorLink` the vehicles' error reports through `ErrorAnalytics`,
// `AnalyticsPurchaseLink` the battle windows' purchase reports through `PurchaseAnalytics`.
// Stateless; main thread only.
#pragma once

#include <string_view>

#include "src/gui/pages/screen_analytics.h"
#include "src/hud/table/table_services.h"
#include "src/vehicles/parts/analytics_error_parameters.h"

class AnalyticsWrapper {
public:
    // A screen view with that title.
    static void LogScreen(std::string_view title);
    // An error report.
    static void LogError(const AnalyticsErrorParameters& report);
    static void LogEvent(const AnalyticsEventParameters& event);
    // A purchase for game currency.
    static void LogBuying(const AnalyticsBuyingParameters& purchase);
};

class AnalyticsErrorLink : public ErrorAnalytics {
public:
    void LogError(const AnalyticsErrorParameters& report) override { AnalyticsWrapper::LogError(report); }
};

class AnalyticsScreenLink : public ScreenAnalytics {
public:
    void LogScreen(std::string_view title) override { AnalyticsWrapper::LogScreen(title); }
};

class AnalyticsPurchaseLink : public PurchaseAnalytics {
public:
    void LogEvent(const AnalyticsEventParameters& event) override { AnalyticsWrapper::LogEvent(event); }
    void LogBuying(const AnalyticsBuyingParameters& purchase) override { AnalyticsWrapper::LogBuying(purchase); }
};
