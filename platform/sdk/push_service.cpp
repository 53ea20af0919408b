#include "platform/sdk/push_service.h"

namespace sdk {
namespace {

PushService g_unavailable;
PushService* g_current = &g_unavailable;

}  // namespace

PushService& PushService::Current() { return *g_current; }

void PushService::SetCurrent(PushService* service) { g_current = service != nullptr ? service : &g_unavailable; }

}  // namespace sdk
