// `AdsServiceExtensions`: the analytics event an advertising network reports about its
// interstitials: category `Advertisement` with the network's subject, the result as the action,
// the zone as the label, and the player's level as the value. Main thread only.
#pragma once

#include "src/services/base/analytics_enums.h"

namespace AdsServiceExtensions {

void ReportAnalyticsEvent(AnalyticsEnums::Subject service, AnalyticsEnums::Action result, AnalyticsEnums::Label zone);

}  // namespace AdsServiceExtensions
