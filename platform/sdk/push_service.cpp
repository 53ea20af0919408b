/*
 * Selects the push service that callers reach, borrowing the installed object and substituting a
 * static default for null.
 */
#include "platform/sdk/push_service.h"

namespace sdk {
namespace {

PushService g_unavailablePushService;
PushService* g_currentPushService = &g_unavailablePushService;

}  // namespace

PushService& PushService::Current() { return *g_currentPushService; }

void PushService::SetCurrent(PushService* service) { g_currentPushService = service != nullptr ? service : &g_unavailablePushService; }

}  // namespace sdk
