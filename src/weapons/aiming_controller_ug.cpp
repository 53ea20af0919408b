/*
 * Adds a timed lock on top of the base search. `Aiming` runs the base version, which calls back
 * into this class's `CollectAimedVehicles`, and `UpdateLock` then moves `lockingState` on from the
 * resulting `Target()`. While locked, it writes the turret's step for the frame into
 * `turretRotationAutoaim`. State changes go through `SetLockingState`, which sends the lock
 * events, and `ResetAutoaim` is the common way back to `Idle`.
 */
#include "src/weapons/aiming_controller_ug.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/system_info.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/upward_link.h"
#include "src/core/vector3_extensions.h"
#include "src/data/profile_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/parts/transform_validate.h"

namespace {

constexpr std::int32_t kDefaultAutoAiming = 1;

// Asked again on each run for a human player, so switching the profile option away during a lock
// makes `Aiming` reset it.
bool LockAllowed() {
    return engine::SystemInfo::deviceType() == engine::DeviceType::Handheld &&
           ProfileInfo::AutoAimingType() == kDefaultAutoAiming;
}

}  // namespace

AimingControllerUG::AimingControllerUG(VehicleController& owner) : AimingController(owner), isBot(owner.IsBot()) {
    if (owner.IsMain()) {
        Dispatcher::Subscribe(EventId::TankKilled, {this, &AimingControllerUG::OnMyTankRespawned},
                              Dispatcher::NORMAL_PRIORITY);
        subscribed = true;
    }
}

// The stored flag decides, not a new `IsMain()` call, so the handler is removed exactly when it
// was added.
AimingControllerUG::~AimingControllerUG() {
    if (subscribed) Dispatcher::Unsubscribe(EventId::TankKilled, {this, &AimingControllerUG::OnMyTankRespawned});
}

// `lockedTarget` must be set before entering `Locked`, since its id goes into the event. Setting
// the same state again sends nothing, and neither do moves between `Idle` and `Locking`.
void AimingControllerUG::SetLockingState(LockingStates value) {
    if (value == lockingState) return;
    const LockingStates old = lockingState;
    lockingState = value;
    if (value == LockingStates::Locked) {
        const VehicleController* locked = lockedTarget.Get();
        const std::int32_t lockedId = locked != nullptr && locked->data != nullptr ? locked->data->playerId : 0;
        engine::Debug::Log(fmt::format("Target {0} locked", lockedId));
        EventInfo_IB changed(lockedId, true);
        Dispatcher::SendLocalEvent(EventId::TargetLockChanged, &changed);
    }
    if (old == LockingStates::Locked) {
        engine::Debug::Log("Target lost");
        EventInfo_IB changed(0, false);
        Dispatcher::SendLocalEvent(EventId::TargetLockChanged, &changed);
    }
}

void AimingControllerUG::ResetAutoaim() {
    // The state changes before the reference is cleared, so a listener to the unlock event can
    // still read the old vehicle from `LockedTarget()`.
    SetLockingState(LockingStates::Idle);
    lockedTarget = nullptr;
}

void AimingControllerUG::OnMyTankRespawned(EventId /*id*/, EventInfo* info) {
    const auto* killed = dynamic_cast<const EventInfo_III*>(info);
    // Other players' deaths are ignored here; `UpdateLock` drops a locked vehicle by itself once
    // it is gone or unavailable.
    if (killed == nullptr || killed->int1 != BattleState::MyPlayerId()) return;
    ResetAutoaim();
    UpwardLink<VehicleHudServices>::Get().HideGunSight();
}

float AimingControllerUG::BearingFromTurret(engine::Vector3 point) const {
    const engine::Transform* turret = TurretOrShotPoint();
    return HelpTools::AngleSigned(turret->forward(), point - turret->position(), turret->up());
}

void AimingControllerUG::Aiming() {
    // Bots keep their last target between searches. With frames of 0.04 s the search runs on the
    // fourth, at 0.16 s, and the surplus 0.01 s is dropped.
    if (isBot) {
        elapsed += engine::Time::deltaTime();
        if (elapsed < aimEverySeconds) return;
        elapsed = 0.0f;
    }
    AimingController::Aiming();
    // Cleared on each search so that only a run in `Locked` leaves a turn; otherwise the last step
    // would go on turning the turret after the lock ended.
    turretRotationAutoaim = 0.0f;
    if (isBot) return;
    if (LockAllowed()) {
        UpdateLock();
    } else if (lockingState != LockingStates::Idle) {
        ResetAutoaim();
    }
}

void AimingControllerUG::UpdateLock() {
    switch (lockingState) {
        case LockingStates::Locked: {
            VehicleController* locked = lockedTarget.Get();
            if (locked == nullptr) {
                ResetAutoaim();
                break;
            }
            // The locked point is kept in the target's local space, so it follows the vehicle as
            // it drives and turns. `Target()` is not consulted here: the lock survives the search
            // finding nothing or another vehicle.
            const float angle = BearingFromTurret(locked->transform()->TransformPoint(lockedTargetPosition));
            const float step = owner.TurretRotationSpeed() * engine::Time::deltaTime();
            // At 60 degrees per second and a 0.02 s frame the step is 1.2: a bearing of 5 turns by
            // 1.2, and one of 0.4 turns by 0.4, without overshooting.
            turretRotationAutoaim = std::clamp(angle, -step, step);
            break;
        }
        case LockingStates::Locking: {
            VehicleController* locked = lockedTarget.Get();
            // The same vehicle must stay aimed on each run; a miss or a switch goes back to
            // `Idle`, and the wait starts over in full.
            if (locked == nullptr || locked != Target()) {
                ResetAutoaim();
                break;
            }
            lockingElapsed -= engine::Time::deltaTime();
            // The count starts on the run after `Idle` set it: with 0.2 s frames, 0.5 goes to 0.3,
            // 0.1 and -0.1, locking on the third. Turning begins one run later.
            if (lockingElapsed <= 0.0f) {
                lockedTargetPosition = locked->transform()->InverseTransformPoint(TargetPosition());
                SetLockingState(LockingStates::Locked);
            }
            break;
        }
        case LockingStates::Idle:
            if (Target() != nullptr) {
                lockingElapsed = lockingTime;
                lockedTarget = Target();
                SetLockingState(LockingStates::Locking);
            }
            break;
    }
    if (const VehicleController* locked = lockedTarget.Get(); locked != nullptr && !locked->IsAvailable()) ResetAutoaim();
}

// One vehicle can give two entries, one for its box on the gun's vertical plane and one for the
// side sector, so the list may be longer than the number of enemies.
void AimingControllerUG::CollectAimedVehicles() {
    checkedVehicles.clear();
    if (shotPoint == nullptr) return;
    const bool sideSector = !isBot && engine::SystemInfo::deviceType() == engine::DeviceType::Handheld;
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (vehicle == nullptr || IsCandidateOwnerOrFriend(*vehicle) || !vehicle->IsAvailable() ||
            !InFrontOfTurret(*vehicle)) {
            continue;
        }
        engine::Vector3 center;
        engine::Bounds bounds = vehicle->GetEntireAimBounds();
        if (!TransformValidate::IsNaNinBounds(*owner.gameObject(), bounds) && BoundsInSightYZ(bounds, center)) {
            engine::Vector3 aimPoint = center;
            if (!isBot) {
                bool refined = false;
                for (const auto& collider : vehicle->BoundColliders()) {
                    if (!collider) continue;
                    const engine::Bounds own = collider->bounds();
                    if (!BoundsInSightYZ(own, aimPoint)) continue;
                    // The first collider box that meets the plane replaces the whole aim box, and
                    // later ones extend it. If none does, the whole box stays, as it does for
                    // bots.
                    if (refined) {
                        bounds.Encapsulate(own);
                    } else {
                        bounds = own;
                        refined = true;
                    }
                }
            }
            checkedVehicles.push_back(
                {vehicle, bounds, (aimPoint - owner.transform()->position()).sqrMagnitude(), aimPoint});
        }
        if (!sideSector) continue;
        const float angle = BearingFromTurret(vehicle->transform()->position());
        // The limits are exclusive: a bearing of exactly 3 degrees is left out.
        if (angle <= -horizAngle || angle >= horizAngle) continue;
        const engine::Vector3 turned =
            Vector3Extensions::RotatePointAroundPivot(center, TurretOrShotPoint()->position(), {0.0f, angle, 0.0f});
        // The added 1 puts a side entry behind a straight one at the same distance: at 20 they
        // score 401 and 400, so the straight shot is tried first.
        checkedVehicles.push_back(
            {vehicle, bounds, (turned - owner.transform()->position()).sqrMagnitude() + 1.0f, turned});
    }
    std::sort(checkedVehicles.begin(), checkedVehicles.end(), checkedVehsComparer);
}
