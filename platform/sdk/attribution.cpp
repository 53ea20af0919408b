#include "platform/sdk/attribution.h"

namespace sdk {
namespace {

Attribution g_unavailable;
Attribution* g_current = &g_unavailable;

}  // namespace

Attribution& Attribution::Current() { return *g_current; }

void Attribution::SetCurrent(Attribution* service) { g_current = service != nullptr ? service : &g_unavailable; }

}  // namespace sdk
