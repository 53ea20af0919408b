/*
 * Turns the delays kept by `PushNotifications` into local notifications of the push service, with
 * at most one each for a delivered module, a refilled tank and the daily bonus. Scheduling does
 * not clear what was scheduled earlier; that is the separate `RemovingOldNotifications`.
 */
#include "src/services/android_pusher.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/sdk/push_service.h"
#include "src/core/text_lookup.h"
#include "src/core/upward_link.h"
#include "src/services/push_hangar_state.h"
#include "src/services/push_notifications.h"

KR_COMPONENT(AndroidPusher);

void AndroidPusher::SchedulingLocalNotifications() {
    // Asked once and kept, so the logged answer is the one acted on below.
    const bool fuel = PushNotifications::SendFuelNotification();
    engine::Debug::Log(fmt::format(
        "AndroidPusher.SchedulingLocalNotifications(). ModuleUpgradeRemain = {0}, SendFuelNotification = {1}, "
        "DailyBonusRemain = {2}",
        PushNotifications::ModuleUpgradeRemain, fuel ? "True" : "False", PushNotifications::DailyBonusRemain));
    sdk::PushService& service = sdk::PushService::Current();
    // A delay of 0 or less means there is no delivery to announce, so nothing is scheduled for it.
    if (PushNotifications::ModuleUpgradeRemain > 0) {
        service.ScheduleLocalNotification(TextLookup::GetText("lblItemDelivered"), PushNotifications::ModuleUpgradeRemain);
    }
    // Unlike the other two, the fuel delay comes from the hangar state, and it is only read once
    // the notification is wanted.
    if (fuel) {
        service.ScheduleLocalNotification(TextLookup::GetText("lblGasTankRefilled"),
                                          UpwardLink<PushHangarState>::Get().RefillSecondsRemainingFull());
    }
    if (PushNotifications::DailyBonusRemain >= 1) {
        service.ScheduleLocalNotification(TextLookup::GetText("lblDailyBonusNotification"),
                                          PushNotifications::DailyBonusRemain);
    }
}

void AndroidPusher::RemovingOldNotifications() { sdk::PushService::Current().ClearLocalNotifications(); }

// Passes itself on so that `PushNotifications` does not keep a pointer to a destroyed component.
void AndroidPusher::OnDestroy() { PushNotifications::ForgetPusher(this); }
