/*
 * Builds one advertisement event from its arguments and hands it straight to the analytics
 * wrapper. The level is read during the call, so the value is the player's level at that moment.
 */
#include "src/services/ads_service_extensions.h"

#include "src/data/profile_info.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/services/base/analytics_wrapper.h"

namespace AdsServiceExtensions {

void ReportAnalyticsEvent(AnalyticsEnums::Subject service, AnalyticsEnums::Action result, AnalyticsEnums::Label zone) {
    AnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                   .SetCategory(AnalyticsEnums::Category::Advertisement, service)
                                   .SetAction(result)
                                   .SetLabel(zone)
                                   .SetValue(ProfileInfo::Level()));
}

}  // namespace AdsServiceExtensions
