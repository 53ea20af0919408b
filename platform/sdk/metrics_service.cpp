#include "platform/sdk/metrics_service.h"

namespace sdk {
namespace {

MetricsService g_unavailable;
MetricsService* g_current = &g_unavailable;

}  // namespace

MetricsService& MetricsService::Current() { return *g_current; }

void MetricsService::SetCurrent(MetricsService* service) { g_current = service != nullptr ? service : &g_unavailable; }

}  // namespace sdk
