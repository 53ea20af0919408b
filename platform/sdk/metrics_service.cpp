/*
 * Points `Current` at one service for the whole process; data given to one service isn't passed on
 * to the next one installed.
 */
#include "platform/sdk/metrics_service.h"

namespace sdk {
namespace {

MetricsService g_unavailableMetricsService;
MetricsService* g_currentMetricsService = &g_unavailableMetricsService;

}  // namespace

MetricsService& MetricsService::Current() { return *g_currentMetricsService; }

void MetricsService::SetCurrent(MetricsService* service) { g_currentMetricsService = service != nullptr ? service : &g_unavailableMetricsService; }

}  // namespace sdk
