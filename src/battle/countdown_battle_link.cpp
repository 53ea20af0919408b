/*
 * Answers the end-of-battle countdown from the battle controller; with no live controller the base
 * class's time stands, and with no own vehicle the transform is null.
 */
#include "src/battle/countdown_battle_link.h"

#include "src/battle/battle_controller.h"
#include "src/vehicles/base/vehicle_controller.h"

std::int32_t CountdownBattleLink::TimeRemaining() const {
    return BattleController::Instance() != nullptr ? BattleController::TimeRemaining()
                                                   : CountdownBattle::TimeRemaining();
}

engine::Transform* CountdownBattleLink::MyVehicle() const {
    VehicleController* mine = BattleController::MyVehicle();
    return mine != nullptr ? mine->transform() : nullptr;
}
