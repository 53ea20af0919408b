// The own vehicle's turret (its turn from the axis, centring on request, the start and stop
// events) and its fire input.
#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/variables_collection_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

namespace {

constexpr float kVehicleControllerTurretIdleTolerance = 1e-6f;

}  // namespace

// Gives this frame's turn in degrees, or 0 while a window is open. At 90 degrees per second and a
// 0.02 s frame the limit is 1.8: an axis of 0.5 gives 0.9, and one raised to 1.5 by sensitivity
// gives 2.7, cut to 1.8.
float VehicleController::TurretAxisControl() {
    VehicleHudServices& hud = UpwardLink<VehicleHudServices>::Get();
    if (hud.IsWindowOnScreen()) return 0.0f;
    float axis = Kroval::Input::GetAxis("Turret Rotation");
    if (axis == 0.0f) return 0.0f;
    const float step = TurretRotationSpeed() * engine::Time::deltaTime();
    if (const auto sensitivity = hud.TurretRotationSensitivity()) axis = HelpTools::ApplySensitivity(axis, *sensitivity);
    return engine::Mathf::Clamp(step * axis, -step, step);
}

// Compares the yaw with the previous call's before turning, so a turn made now is reported by the
// next call. Events go out only when idle and moving change places.
void VehicleController::TurretRotation() {
    engine::Transform* turretTransform = Turret();
    if (turretTransform == nullptr) return;
    const float yaw = turretTransform->localEulerAngles().y;
    const bool idle = std::fabs(yaw - lastTurretLocalRotationY) <= kVehicleControllerTurretIdleTolerance;
    const std::int32_t playerId = data != nullptr ? data->playerId : 0;
    if (idle != isTurretIdleFrameBefore) {
        EventInfo_I turret(playerId);
        Dispatcher::Send(idle ? EventId::StopTurretRotation : EventId::StartTurretRotation, &turret,
                         Dispatcher::EventTargetType::Local);
    }
    // Stored before the early returns below, so each call leaves a fresh value to compare with.
    isTurretIdleFrameBefore = idle;
    lastTurretLocalRotationY = yaw;

    const float axis = TurretAxisControl();
    float step = 0.0f;
    if (std::fabs(axis) <= kVehicleControllerTurretIdleTolerance) {
        if (turretCentering) {
            // The signed shorter way to zero: a yaw of 350 gives +10, not -350. Clamping to the
            // frame's limit makes the last step exact, without overshoot.
            const float towardsZero = engine::Mathf::DeltaAngle(yaw, 0.0f);
            if (std::fabs(towardsZero) <= 0.01f) {
                turretCentering = false;
                return;
            }
            const float most = TurretRotationSpeed() * engine::Time::deltaTime();
            step = engine::Mathf::Clamp(towardsZero, -most, most);
        }
    } else {
        step = axis;
        // Turning by hand cancels a centring in progress.
        turretCentering = false;
    }
    if (std::fabs(step) <= kVehicleControllerTurretIdleTolerance) return;
    turretTransform->Rotate(engine::Vector3::up(), step, engine::Space::Self);
}

// With continuous fire a held button counts in every frame; otherwise only the frame of the press
// does. A value in the collection overrides the vehicle's own setting.
bool VehicleController::FireButtonPressed() {
    constexpr auto key = VariablesCollectionBoolEnum::ContinuousFire;
    const VariablesCollectionData* collection = VariablesCD();
    const bool continuous =
        VariablesCollectionData::Has(collection, key) ? collection->Item(key, continuousFire) : continuousFire;
    const auto pressed = [continuous](std::string_view button) {
        return continuous ? Kroval::Input::GetButton(button) : Kroval::Input::GetButtonDown(button);
    };
    return pressed("Fire Primary") || (ProfileInfo::isFireOnDoubleTap && pressed("Double Tap"));
}

bool VehicleController::IsRequirePrimaryFire() {
    return PrimaryFireIsOn && FireButtonPressed() && (!UpwardLink<VehicleHudServices>::Get().IsWindowOnScreen() || IsBot());
}

void VehicleController::TurretAndFireInputs() {
    // A double tap centres only when it is not set to fire, the reverse of the test in
    // FireButtonPressed(), so one tap never does both.
    if (Kroval::Input::GetButtonDown("Center Turret") ||
        (Kroval::Input::GetButtonDown("Double Tap") && !ProfileInfo::isFireOnDoubleTap)) {
        turretCentering = true;
        if (AimingController* aiming = aimingController.get()) UpwardLink<VehicleWeaponServices>::Get().ResetAutoaim(*aiming);
    }
    TurretRotation();
    // StartBurst() runs once, at the first successful shot. Releasing the button or a false result
    // from PrimaryFire() ends the burst.
    if (IsRequirePrimaryFire() && PrimaryFire()) {
        if (!burst) StartBurst();
    } else if (burst) {
        StopBurst();
    }
}
