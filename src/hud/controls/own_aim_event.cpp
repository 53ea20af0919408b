/*
 * Reduces an aim notice to an optional flag by checking payload type, sender and vehicle in turn;
 * a false flag is still an answer, unlike an empty result.
 */
#include "src/hud/controls/own_aim_event.h"

#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/vehicle_controller.h"

std::optional<bool> OwnAimEvent::Aimed(EventInfo* info) {
    const auto* aimed = dynamic_cast<const EventInfo_IB*>(info);
    if (aimed == nullptr || Dispatcher::CurrentSender() != 0) return std::nullopt;
    const auto found = BattleState::allVehicles.find(aimed->int1);
    if (found == BattleState::allVehicles.end() || found->second == nullptr || !found->second->IsMain()) return std::nullopt;
    return aimed->bool1;
}
