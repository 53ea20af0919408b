// What the game asks the phone's platform about itself: its own package name and version name,
// whether another application can be launched, and the default locale. Each query may fail (the
// platform bridge throws there), which the answer reports as nothing so callers take their fallback.
// It also starts other applications' activities; a start that fails throws.
// The process holds one device, the Linux one unless a test or a port installs another.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Device {
public:
    virtual ~Device() = default;

    // The running application's package name; nothing when the platform cannot tell.
    virtual std::optional<std::string> PackageName() = 0;
    // The version name the package manager holds for `packageId`; nothing when it cannot tell.
    virtual std::optional<std::string> VersionName(std::string_view packageId) = 0;
    // Whether the package manager has a launch intent for `packageId`; nothing when the query fails.
    virtual std::optional<bool> HasLaunchIntent(std::string_view packageId) = 0;
    // The default locale's language and country ("ru", "RU"); nothing when the query fails.
    struct LocaleParts {
        std::string language;
        std::string country;
    };
    virtual std::optional<LocaleParts> DefaultLocale() = 0;

    // Starts the launch intent of `packageId`; false when it has none (a desktop never has one).
    virtual bool StartLaunchIntent(std::string_view packageId) {
        (void)packageId;
        return false;
    }
    // An intent without action: the activity `activity` of `package` when both are set, else
    // whatever the platform picks for `data`. False when the platform has no activities.
    struct Intent {
        std::string package;
        std::string activity;
        std::string data;
    };
    virtual bool StartActivity(const Intent& intent) {
        (void)intent;
        return false;
    }

    static Device& Current();
    // Null puts the Linux device back.
    static void Set(std::unique_ptr<Device> device);
};

// A desktop has no phone platform to ask: every query fails, so callers take their fallbacks.
class LinuxDevice : public Device {
public:
    std::optional<std::string> PackageName() override { return std::nullopt; }
    std::optional<std::string> VersionName(std::string_view) override { return std::nullopt; }
    std::optional<bool> HasLaunchIntent(std::string_view) override { return std::nullopt; }
    std::optional<LocaleParts> DefaultLocale() override { return std::nullopt; }
};

}  // namespace engine
