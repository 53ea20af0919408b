// `sdk::PushService`: the push-notification service as the client uses it: set-up with the
// application code and sender id, device registration answered later with a push token or an
// error text, the device's hardware id, and local notifications (a text after a delay in seconds)
// with their clearing. This build has no such service: the production form fails registration
// with "unavailable" and drops notifications. A test installs `FakePushService` through
// `SetCurrent`. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

class PushService {
public:
    using Registered = std::function<void(const std::string& pushToken)>;
    using Failed = std::function<void(const std::string& error)>;

    virtual ~PushService() = default;

    virtual void Initialize(std::string_view applicationCode, std::string_view senderId) {
        (void)applicationCode;
        (void)senderId;
    }
    // The application code handed to `Initialize`.
    virtual std::string ApplicationCode() const { return {}; }
    virtual void RegisterForPushNotifications(Registered registered, Failed failed) {
        (void)registered;
        failed("unavailable");
    }
    virtual std::string HardwareId() const { return {}; }
    virtual void ScheduleLocalNotification(std::string_view text, std::int32_t delaySeconds) {
        (void)text;
        (void)delaySeconds;
    }
    virtual void ClearLocalNotifications() {}

    // The installed service, the unavailable one by default; null restores it.
    static PushService& Current();
    static void SetCurrent(PushService* service);
};

// Registration waits until the test answers it through `registered` or `failed`.
class FakePushService : public PushService {
public:
    std::string applicationCode;
    std::string senderId;
    std::string hardwareId = "hw-1";
    Registered registered;
    Failed failed;
    std::vector<std::pair<std::string, std::int32_t>> scheduled;
    int clears = 0;

    void Initialize(std::string_view code, std::string_view sender) override {
        applicationCode = code;
        senderId = sender;
    }
    std::string ApplicationCode() const override { return applicationCode; }
    void RegisterForPushNotifications(Registered onRegistered, Failed onFailed) override {
        registered = std::move(onRegistered);
        failed = std::move(onFailed);
    }
    std::string HardwareId() const override { return hardwareId; }
    void ScheduleLocalNotification(std::string_view text, std::int32_t delaySeconds) override {
        scheduled.emplace_back(text, delaySeconds);
    }
    void ClearLocalNotifications() override {
        scheduled.clear();
        ++clears;
    }
};

}  // namespace sdk
