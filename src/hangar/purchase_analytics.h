// `PurchaseAnalytics`: where the hangar's shops report purchases and purchases refused for want
// of money. Reached through `UpwardLink`; the defaults hand the reports to the analytics front, and
// tests install a recorder. Main thread only.
#pragma once

class AnalyticsBuyingParameters;
class AnalyticsEventParameters;

class PurchaseAnalytics {
public:
    virtual ~PurchaseAnalytics() = default;

    virtual void LogEvent(const AnalyticsEventParameters& event);
    virtual void LogBuying(const AnalyticsBuyingParameters& purchase);
};
