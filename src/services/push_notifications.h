// `PushNotifications`: registers the device with the push-notification service once a run, tags
// the registration with the player (`PushServiceRequestManager`), and while the application is in
// the background keeps local notifications for a finished module delivery, a full fuel tank and
// the next daily bonus; they are removed when it comes back. Made from the "PushNotifications"
// template at the first hangar of a run and kept across scenes; the registration ends with that
// instance. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"

class IPusher;

class PushNotifications : public engine::Behaviour {
public:
    // Seconds until the first module delivery ends (-1: none), and until the next daily bonus
    // (-1: those notifications are off); computed when the notifications are scheduled.
    inline static std::int32_t ModuleUpgradeRemain = -1;
    inline static std::int32_t DailyBonusRemain = -1;

    static PushNotifications* Instance() { return s_instance; }
    static bool IsPushServiceInitialized() { return s_isPushServiceInitialized; }
    static bool IsScheduled() { return s_isScheduled; }
    // Fuel notifications are on and the tank is not full.
    static bool SendFuelNotification();

    // On pause and before the game quits from the hangar.
    static void ScheduleLocalNotifications();
    static void RemoveLocalNotification();
    static std::int32_t GetModuleUpgradeRemain();
    static std::int32_t GetDailyBonusRemain();
    // A pusher that goes away is no longer used.
    static void ForgetPusher(const IPusher* pusher) {
        if (s_localPusher == pusher) s_localPusher = nullptr;
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void PushServiceInit();
    void OnPushServiceInitialized(const std::string& pushToken);
    static void SettingLocalNotifications();

    inline static PushNotifications* s_instance = nullptr;
    inline static IPusher* s_localPusher = nullptr;
    inline static bool s_isPushServiceInitialized = false;
    inline static bool s_isScheduled = false;
};
