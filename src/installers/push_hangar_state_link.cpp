/*
 * Reads the hangar's state for the push notifications from objects that may not exist at the time.
 * Each call looks its object up afresh, and the optional answers keep "not known" apart from "no".
 */
#include "src/installers/push_hangar_state_link.h"

#include "platform/engine/game_object.h"
#include "platform/ui/toggle_button.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/refill_gas_tank.h"
#include "src/hangar/settings_page.h"

std::string PushHangarStateLink::HangarController() const {
    // The leading `::` is needed because inside this class the plain name means the method. An
    // object named "Root" gives "Root (HangarController)".
    const ::HangarController* controller = ::HangarController::Instance();
    return controller != nullptr ? controller->gameObject()->name() + " (HangarController)" : "null";
}

std::optional<bool> PushHangarStateLink::HangarInitialized() const {
    const ::HangarController* controller = ::HangarController::Instance();
    if (controller == nullptr) return std::nullopt;
    return controller->IsInitialized();
}

std::optional<bool> PushHangarStateLink::ModuleDeliveryNotificationsOn() const {
    const SettingsPage* page = SettingsPage::Instance();
    // The page can exist without its toggle, so both are checked before the toggle is read.
    if (page == nullptr || !page->pushForUpgrade) return std::nullopt;
    return page->pushForUpgrade->IsOn();
}

std::int32_t PushHangarStateLink::RefillSecondsRemainingFull() const { return RefillGasTank::RefillSecondsRemainingFull(); }
