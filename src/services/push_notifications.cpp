/*
 * Runs the registration and the local notices as two linked states. `Start` asks the service to
 * register, and its success callback sets the initialised flag, without which nothing is
 * scheduled. A pause then computes the remaining times and hands over to the local pusher, and a
 * resume removes the notices and clears the scheduled flag for the next pause. These states are
 * static, so the static operations need no instance.
 */
#include "src/services/push_notifications.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/push_service.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/game_options.h"
#include "src/data/profile_garage.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/services/android_pusher.h"
#include "src/services/push_hangar_state.h"
#include "src/services/push_service_request_manager.h"

KR_COMPONENT(PushNotifications);

namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

bool PushNotifications::SendFuelNotification() { return ProfileInfo::isPushForFuel && !ProfileInfo::IsFullTank(); }

void PushNotifications::Awake() {
    if (s_instance == nullptr) s_instance = this;
}

void PushNotifications::Start() { PushServiceInit(); }

// The run's instance goes only with the run: its registration and notices go with it.
void PushNotifications::OnDestroy() {
    // A duplicate that is destroyed must leave the shared state of the registered instance alone.
    if (s_instance != this) return;
    s_instance = nullptr;
    s_isPushServiceInitialized = false;
    s_isScheduled = false;
    ModuleUpgradeRemain = -1;
    DailyBonusRemain = -1;
}

void PushNotifications::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleLocalNotifications();
    } else {
        RemoveLocalNotification();
    }
}

void PushNotifications::PushServiceInit() {
    if (s_isPushServiceInitialized) return;
    sdk::PushService& service = sdk::PushService::Current();
    service.Initialize(GameData::pushAppCode, GameData::pushFCMSenderId);
    // The pusher is added before the registration starts, because the success callback uses it to
    // clear old notices.
    s_localPusher = gameObject()->AddComponent<AndroidPusher>();
    // The answer may arrive after this component is gone, so the callback holds a checked
    // reference instead of a bare `this`.
    engine::Ref<PushNotifications> self(this);
    service.RegisterForPushNotifications(
        [self](const std::string& pushToken) {
            if (self) self->OnPushServiceInitialized(pushToken);
        },
        [](const std::string& error) {
            engine::Debug::LogError(fmt::format("OnFailedToRegisteredForPushNotifications! {0}", error));
        });
}

void PushNotifications::OnPushServiceInitialized(const std::string& /*pushToken*/) {
    // A repeated success is logged and dropped; going on would clear notices already scheduled and
    // send the tags again.
    if (s_isPushServiceInitialized) {
        engine::Debug::LogError("OnPushServiceInitialized. Ignore Second Initialization");
        return;
    }
    s_isPushServiceInitialized = true;
    if (s_localPusher != nullptr) s_localPusher->RemovingOldNotifications();
    s_isScheduled = false;
    const std::string hardwareId = sdk::PushService::Current().HardwareId();
    engine::Debug::Log("Push hardware id: " + hardwareId);
    if (auto* requests = gameObject()->GetComponent<PushServiceRequestManager>()) requests->SetTagsAsync(hardwareId);
}

void PushNotifications::ScheduleLocalNotifications() {
    const PushHangarState& hangar = UpwardLink<PushHangarState>::Get();
    const std::optional<bool> initialized = hangar.HangarInitialized();
    // A missing hangar counts as one that has not started. The log below keeps the two apart:
    // "NULL" without a controller, "False" with one that is still starting.
    if (initialized.value_or(false) && s_isPushServiceInitialized && !s_isScheduled) {
        SettingLocalNotifications();
        return;
    }
    engine::Debug::LogError(fmt::format(
        "HangarController.Instance = {0}, HangarController.Instance.IsInitialized = {1}, IsScheduled = {2}, "
        "IsPushServiceInitialized = {3}",
        hangar.HangarController(), initialized ? Flag(*initialized) : "NULL", Flag(s_isScheduled),
        Flag(s_isPushServiceInitialized)));
}

void PushNotifications::SettingLocalNotifications() {
    if (!s_isPushServiceInitialized) {
        engine::Debug::LogError("SettingLocalNotifications(). IsPushServiceInitialized = false!");
        return;
    }
    s_isScheduled = true;
    // Both times are refreshed before the pusher schedules, so the values it can read belong to
    // this pause and not to an earlier one.
    ModuleUpgradeRemain = GetModuleUpgradeRemain();
    DailyBonusRemain = GetDailyBonusRemain();
    if (s_localPusher == nullptr) return;
    // The old notices go first, so that the new set replaces them and does not add to them.
    s_localPusher->RemovingOldNotifications();
    s_localPusher->SchedulingLocalNotifications();
    engine::Debug::Log("On pushes scheduled");
}

void PushNotifications::RemoveLocalNotification() {
    if (s_localPusher == nullptr) return;
    s_localPusher->RemovingOldNotifications();
    s_isScheduled = false;
}

// Takes the smallest remaining time among the vehicles that wait for a module: with 90 s and 40 s
// left the result is 40. A missing settings page counts as the toggle being off, and this, missing
// upgrade data or no waiting vehicle gives -1.
std::int32_t PushNotifications::GetModuleUpgradeRemain() {
    if (!UpwardLink<PushHangarState>::Get().ModuleDeliveryNotificationsOn().value_or(false)) return -1;
    if (!ProfileGarage::vehicleUpgrades) return -1;
    std::optional<std::int32_t> soonest;
    for (const auto& [id, upgrades] : *ProfileGarage::vehicleUpgrades) {
        // An entry may hold no upgrades, so it is tested before it is asked about a delivery.
        if (!upgrades || !upgrades->IsWaitingForAnyModule()) continue;
        const std::int32_t remain = upgrades->ModuleDeliveryRemainingTimeInSecondsCeilingInt();
        soonest = soonest ? std::min(*soonest, remain) : remain;
    }
    if (!soonest) return -1;
    engine::Debug::Log(fmt::format("moduleUpgradeRemain: {0}", *soonest));
    return *soonest;
}

std::int32_t PushNotifications::GetDailyBonusRemain() {
    if (!ProfileInfo::isPushForDailyBonus) return -1;
    // The fraction is cut off towards zero: 3600.9 s left becomes 3600.
    return static_cast<std::int32_t>(std::trunc(ProfileInfo::nextDayServerTime - GameData::CorrectedCurrentTimeStamp()));
}
