// `IPusher`: the device's local notifications, scheduled from the push notifications' current
// delays and removed all at once. `AndroidPusher` hands them to the push-notification service.
// Main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class IPusher {
public:
    virtual ~IPusher() = default;
    virtual void SchedulingLocalNotifications() = 0;
    virtual void RemovingOldNotifications() = 0;
};

class AndroidPusher : public engine::Behaviour, public IPusher {
public:
    void SchedulingLocalNotifications() override;
    void RemovingOldNotifications() override;
    void OnDestroy() override;
};
