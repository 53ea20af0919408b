/*
 * Answers battle questions by looking up the current owner on each call, so nothing is cached here
 * that could go stale. When that owner is absent, the answer is a neutral one such as null, false
 * or 0.
 */
#include "src/installers/camera_battle_link.h"

#include "platform/engine/game_object.h"
#include "src/battle_state/battle_state.h"
#include "src/fx/cameras/battle_camera.h"
#include "src/fx/fx_vehicle.h"
#include "src/hud/table/battle_settings.h"
#include "src/hud/table/stat_table.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// Null passes straight through, so callers can hand over a lookup result unchecked.
FxVehicle* AsFxVehicle(VehicleController* vehicle) {
    return vehicle != nullptr ? vehicle->gameObject()->GetComponent<FxVehicle>() : nullptr;
}

}  // namespace

std::int32_t CameraBattleLink::MyPlayerId() const { return BattleState::MyPlayerId(); }

FxVehicle* CameraBattleLink::MyVehicle() const { return AsFxVehicle(BattleState::MyVehicle()); }

FxVehicle* CameraBattleLink::VehicleOf(std::int32_t playerId) const {
    // Looked up with find, so an unknown player id gives null and adds no entry.
    const auto found = BattleState::allVehicles.find(playerId);
    return found != BattleState::allVehicles.end() ? AsFxVehicle(found->second) : nullptr;
}

bool CameraBattleLink::IsStatTableOnScreen() const { return StatTable::OnScreen(); }

float CameraBattleLink::CamToTankScrollValue() const {
    const BattleSettings* settings = BattleSettings::Instance();
    return settings != nullptr ? settings->CamToTankScrollValue() : 0.0f;
}

bool CameraBattleLink::IsZoomed() const {
    const BattleCamera* camera = BattleCamera::Instance();
    return camera != nullptr && camera->IsZoomed();
}

float CameraBattleLink::TurretIndicationZoomSqrDist() const {
    const BattleCamera* camera = BattleCamera::Instance();
    // The qualified call reaches the base class's own answer. Unqualified, it would dispatch back
    // to this override and recurse without end whenever there is no camera.
    return camera != nullptr ? camera->TurretIndicationZoomSqrDist() : BattleCameraState::TurretIndicationZoomSqrDist();
}

engine::Transform* CameraBattleLink::CameraTransform() const {
    const BattleCamera* camera = BattleCamera::Instance();
    return camera != nullptr ? camera->CamTransform() : nullptr;
}
