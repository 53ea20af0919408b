// `PushHangarStateLink`: the installers' answer to the push notifications' `PushHangarState`: the
// hangar controller, the settings page's module-delivery toggle and the fuel window's seconds to
// a full tank. Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/services/push_hangar_state.h"

class PushHangarStateLink : public PushHangarState {
public:
    std::string HangarController() const override;
    std::optional<bool> HangarInitialized() const override;
    std::optional<bool> ModuleDeliveryNotificationsOn() const override;
    std::int32_t RefillSecondsRemainingFull() const override;
};
