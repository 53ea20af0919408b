#include "platform/sdk/event_analytics.h"

namespace sdk {
namespace {

EventAnalytics g_unavailable;
EventAnalytics* g_current = &g_unavailable;

}  // namespace

EventAnalytics& EventAnalytics::Current() { return *g_current; }

void EventAnalytics::SetCurrent(EventAnalytics* service) { g_current = service != nullptr ? service : &g_unavailable; }

}  // namespace sdk
