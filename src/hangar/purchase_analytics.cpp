/*
 * Forwards both kinds of report unchanged to AnalyticsWrapper; a subclass can override either one.
 */
#include "src/hangar/purchase_analytics.h"

#include "src/services/base/analytics_wrapper.h"

void PurchaseAnalytics::LogEvent(const AnalyticsEventParameters& event) { AnalyticsWrapper::LogEvent(event); }

void PurchaseAnalytics::LogBuying(const AnalyticsBuyingParameters& purchase) { AnalyticsWrapper::LogBuying(purchase); }
