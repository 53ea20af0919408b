/*
 * Selects the service that `Current` returns; a reference taken before `SetCurrent` still means
 * the former object, so fetch it again after a swap.
 */
#include "platform/sdk/event_analytics.h"

namespace sdk {
namespace {

EventAnalytics g_unavailableEventAnalytics;
EventAnalytics* g_currentEventAnalytics = &g_unavailableEventAnalytics;

}  // namespace

EventAnalytics& EventAnalytics::Current() { return *g_currentEventAnalytics; }

void EventAnalytics::SetCurrent(EventAnalytics* service) { g_currentEventAnalytics = service != nullptr ? service : &g_unavailableEventAnalytics; }

}  // namespace sdk
