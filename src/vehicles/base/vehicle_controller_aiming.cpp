// The vehicle's target and aim point, and the movement axes read from the input actions.
#include "platform/engine/transform.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

namespace {

float ReadOnce(CachedValueFrame<float>& cache, std::string_view axis) {
    if (!cache.IsUpdated()) cache.GetUpdatedValue(Kroval::Input::GetAxis(axis));
    return cache.LastValue();
}

}  // namespace

VehicleController* VehicleController::Target() const {
    if (const AimingController* aiming = aimingController.get()) {
        return UpwardLink<VehicleWeaponServices>::Get().Aim(*aiming).Target;
    }
    return target.Get();
}

std::int32_t VehicleController::TargetId() const {
    const VehicleController* aimed = Target();
    return aimed != nullptr && aimed->data != nullptr ? aimed->data->playerId : -1;
}

engine::Vector3 VehicleController::TargetPosition() const {
    if (const AimingController* aiming = aimingController.get()) {
        return UpwardLink<VehicleWeaponServices>::Get().Aim(*aiming).TargetPosition;
    }
    return targetPosition;
}

bool VehicleController::CritZoneAimed() const {
    const AimingController* aiming = aimingController.get();
    return aiming != nullptr && UpwardLink<VehicleWeaponServices>::Get().Aim(*aiming).CritZoneAimed;
}

float VehicleController::XAxisControl() { return ReadOnce(cachedXAxis, "Turn Left/Right"); }
float VehicleController::YAxisControl() { return ReadOnce(cachedYAxis, "Move Forward/Backward"); }
float VehicleController::XAxisAltControl() { return ReadOnce(cachedXAltAxis, "Strafe Left/Right"); }
float VehicleController::YAxisAltControl() { return ReadOnce(cachedYAltAxis, "Turn Up/Down"); }
