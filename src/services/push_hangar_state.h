// `PushHangarState`: what the push notifications read of the hangar above them: its controller
// and whether it finished its start, the settings page's module-delivery toggle and the seconds
// until the fuel tank is full. Installed through `UpwardLink` by `LinksInstaller`; the defaults
// stand for "no hangar". Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class PushHangarState {
public:
    virtual ~PushHangarState() = default;

    // The hangar controller's text form, "null" without one.
    virtual std::string HangarController() const { return "null"; }
    // Whether the hangar controller finished its start; nothing without a controller.
    virtual std::optional<bool> HangarInitialized() const { return std::nullopt; }
    // The settings page's module-delivery notification toggle; nothing without the page.
    virtual std::optional<bool> ModuleDeliveryNotificationsOn() const { return std::nullopt; }
    virtual std::int32_t RefillSecondsRemainingFull() const { return 0; }
};
