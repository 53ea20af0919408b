/*
 * Compares each wreck's active flag with the one seen at the previous call and counts the changes,
 * so a wreck that shows and goes back between two calls is not counted.
 */
#include "tests/bots/support/wreck_watch.h"

#include "platform/engine/game_object.h"
#include "src/battle_state/battle_state.h"
#include "src/fx/scenery/crash_transform_vehicle.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/tanks/crashable_vehicle_base.h"

namespace kr_test {

void WreckWatch::Watch() {
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        const CrashableVehicleBase* crashable = vehicle != nullptr ? vehicle->GetComponent<CrashableVehicleBase>() : nullptr;
        const CrashTransformVehicle* wreck = crashable != nullptr ? crashable->crashObject.Get() : nullptr;
        if (wreck == nullptr) continue;
        const bool showing = wreck->gameObject()->activeSelf();
        // A player id met for the first time starts as not showing. Flags off, on, on, off over
        // four calls give one shown and one put back.
        bool& was = m_showing[playerId];
        if (showing && !was) ++m_shown;
        if (!showing && was) ++m_putBack;
        was = showing;
        if (showing && vehicle->IsAvailable()) m_showingInPlay.insert(playerId);
    }
}

}  // namespace kr_test
