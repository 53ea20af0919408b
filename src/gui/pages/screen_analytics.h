// `ScreenAnalytics`: the analytics report of a screen view (`AnalyticsWrapper.LogScreen`), which
// the pager sends after every page change. The default reports nothing. Installed through
// `UpwardLink` by the services; main thread only.
#pragma once

#include <string_view>

class ScreenAnalytics {
public:
    virtual ~ScreenAnalytics() = default;
    virtual void LogScreen(std::string_view title) { (void)title; }
};
