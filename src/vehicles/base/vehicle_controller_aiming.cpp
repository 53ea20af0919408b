// The vehicle's target and aim point (the capsule sweep along the gun when the title has no aiming
// controller), and the movement axes read from the input actions.
#include <exception>
#include <stdexcept>
#include <optional>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

namespace {

// Keeps a vehicle's target, aim point and gunsight current, and reads its movement axes through
// cached values. Aiming hands the work to the aiming controller when there is one; otherwise
// OutdatedAiming sweeps a capsule from the shot point, filters the hits through CheckHitPoint and
// picks one. The pick goes into aimPointInfo, targetPosition and target, which Target and
// TargetPosition return while no controller exists. A change of target is sent as a local
// TargetAimed event, and ResetGunsight drops the target when it is lost, killed or gone. Marks and
// gunsight are touched only for vehicles that are not bots.
float ReadOnce(CachedValueFrame<float>& cache, std::string_view axis) {
    // The input is asked only while the cache reports itself not updated; further calls return the
    // stored value.
    if (!cache.IsUpdated()) cache.GetUpdatedValue(Kroval::Input::GetAxis(axis));
    return cache.LastValue();
}

}  // namespace

// The aiming controller takes precedence: while it exists, the target field is not consulted.
VehicleController* VehicleController::Target() const {
    if (const AimingController* aiming = aimingController.get()) {
        return UpwardLink<VehicleWeaponServices>::Get().Aim(*aiming).Target;
    }
    return target.Get();
}

// Gives -1 both when nothing is aimed at and when the aimed vehicle has no data yet.
std::int32_t VehicleController::TargetId() const {
    const VehicleController* aimed = Target();
    return aimed != nullptr && aimed->data != nullptr ? aimed->data->playerId : -1;
}

// ResetGunsight does not clear targetPosition, so without a controller this still returns the last
// aim point after the target is dropped; ask Target to learn whether one is held.
engine::Vector3 VehicleController::TargetPosition() const {
    if (const AimingController* aiming = aimingController.get()) {
        return UpwardLink<VehicleWeaponServices>::Get().Aim(*aiming).TargetPosition;
    }
    return targetPosition;
}

// False without an aiming controller, even though OutdatedAiming itself prefers crit zones.
bool VehicleController::CritZoneAimed() const {
    const AimingController* aiming = aimingController.get();
    return aiming != nullptr && UpwardLink<VehicleWeaponServices>::Get().Aim(*aiming).CritZoneAimed;
}

float VehicleController::XAxisControl() { return ReadOnce(cachedXAxis, "Turn Left/Right"); }
float VehicleController::YAxisControl() { return ReadOnce(cachedYAxis, "Move Forward/Backward"); }
float VehicleController::XAxisAltControl() { return ReadOnce(cachedXAltAxis, "Strafe Left/Right"); }
float VehicleController::YAxisAltControl() { return ReadOnce(cachedYAltAxis, "Turn Up/Down"); }

void VehicleController::Aiming() {
    if (AimingController* aiming = aimingController.get()) {
        UpwardLink<VehicleWeaponServices>::Get().Aiming(*aiming);
        return;
    }
    OutdatedAiming();
}

// The old target is unmarked before aimPointInfo is overwritten, and the new one marked after, so
// a target that stays the same ends up marked.
void VehicleController::SetNewAimPointInfo(const AimPointInfo& aimPoint) {
    // The previous target may have left meanwhile: only a registered vehicle is unmarked.
    const auto registered = [](const VehicleController* vehicle) {
        if (vehicle == nullptr) return false;
        // Only addresses are compared here, so a pointer to a vehicle that has left is not
        // dereferenced.
        for (const auto& [playerId, known] : BattleState::allVehicles) {
            if (known == vehicle) return true;
        }
        return false;
    };
    if (!IsBot() && registered(aimPointInfo.target)) aimPointInfo.target->SetIsMarked(false);
    aimPointInfo = aimPoint;
    if (!IsBot() && aimPointInfo.target != nullptr) aimPointInfo.target->SetIsMarked(true);
}

// Returns early when nothing is aimed at, so calling it on each empty sweep does not repeat the
// TargetAimed event. The old target is fetched first because it is still needed after the field is
// cleared.
void VehicleController::ResetGunsight() {
    VehicleController* old = Target();
    if (old == nullptr) return;
    if (!IsBot()) {
        UpwardLink<VehicleHudServices>::Get().HideGunSight();
        old->SetIsMarked(false);
    }
    target = nullptr;
    // The payload carries this vehicle's id, the target's id (0 where data is missing) and false
    // for dropped; OutdatedAiming sends the same event with true for taken.
    EventInfo_IIB dropped(data != nullptr ? data->playerId : 0, old->data != nullptr ? old->data->playerId : 0, false);
    Dispatcher::Send(EventId::TargetAimed, &dropped, Dispatcher::EventTargetType::Local);
}

// In the target's own space the point follows the target as it moves. With no target the result is
// a world position, so the caller has to know which case it is in.
engine::Vector3 VehicleController::AimPointLocalToTarget() const {
    const VehicleController* aimed = Target();
    return aimed != nullptr ? aimed->transform()->InverseTransformPoint(TargetPosition()) : TargetPosition();
}

// int1 is the victim, the first value OnVehicleTakesDamage puts into the kill event. The handler
// reacts only to this vehicle's own death: it ends the zoom, then drops the target.
void VehicleController::OnTankKilledForMain(EventId /*id*/, EventInfo* info) {
    const auto* killed = dynamic_cast<const EventInfo_III*>(info);
    if (killed == nullptr || data == nullptr || killed->int1 != data->playerId) return;
    EventInfo_B zoom(false);
    Dispatcher::Send(EventId::ZoomStateChanged, &zoom, Dispatcher::EventTargetType::Local);
    ResetGunsight();
}

// Reacts only when the vehicle leaving is the one aimed at; other departures leave the aim alone.
void VehicleController::OnVehLeavesForMain(EventId /*id*/, EventInfo* info) {
    const auto* left = dynamic_cast<const EventInfo_I*>(info);
    const VehicleController* aimed = Target();
    if (left == nullptr || aimed == nullptr || aimed->data == nullptr || aimed->data->playerId != left->int1) return;
    ResetGunsight();
}

// A wrong path is logged and falls back to ShotPoint, which can itself be null, as OutdatedAiming
// allows for.
engine::Transform* VehicleController::FindShotPoint(std::string_view path) {
    if (engine::Transform* found = transform()->Find(path)) return found;
    engine::Debug::LogError(
        fmt::format("Suitable shot point transform not found at '{0}'! Default ShotPoint returned.", path));
    return ShotPoint();
}

void VehicleController::SecondaryFire(ShellType /*shellType*/, std::int32_t /*targetId*/,
                                      engine::Vector3 /*aimPointLocalToTarget*/) {
    // A call that ends up here is a programming error, so it throws instead of silently ignoring
    // the shot.
    throw std::logic_error("This vehicle has no secondary fire");
}

void VehicleController::OutdatedAiming() {
    engine::Transform* shot = ShotPoint();
    if (shot == nullptr) return;
    const engine::Vector3 s = shot->position();
    const engine::Vector3 u = shot->up();
    const engine::Vector3 f = shot->forward();
    // The capsule stands upright on the gun's own up axis, reaches VertAimCapture above and below
    // the shot point, has HorizAimCapture as its radius and is swept forward. Hits land in the
    // aimingHits buffer, and only its first count entries belong to this sweep.
    const int count = physics::Physics::CapsuleCastNonAlloc(s + u * VertAimCapture(), s - u * VertAimCapture(),
                                                            HorizAimCapture(), f, aimingHits, MaxAimDistance(),
                                                            enemyLayerMask, physics::QueryTriggerInteraction::Ignore);
    if (count == 0) {
        ResetGunsight();
        return;
    }
    aimPoints.clear();
    std::optional<AimPointInfo> chosen;
    std::optional<AimPointInfo> kept;
    try {
        for (int i = 0; i < count; ++i) {
            const physics::RaycastHit& hit = aimingHits[static_cast<std::size_t>(i)];
            // Both vectors have unit length, so the dot product is the cosine of the angle off the
            // gun line. With a limit of 0.5, a point 70 degrees off (cosine 0.34) is skipped and
            // one 50 degrees off (0.64) passes.
            if (engine::Vector3::Dot(f, (hit.point - s).normalized()) < MaxShootAngleCos) continue;
            AimPointInfo point;
            if (!CheckHitPoint(hit, point)) continue;
            // A reachable crit zone wins outright, so the remaining hits need no check.
            if (point.critZone) {
                chosen = point;
                break;
            }
            // The collider aimed at last time is preferred over nearer ones, which keeps the aim
            // from jumping between hits. Another collider of the same vehicle does not count as
            // kept.
            if (aimPointInfo.target != nullptr && point.hit.collider == aimPointInfo.hit.collider) {
                kept = point;
                continue;
            }
            // Once a kept point exists the list is no longer needed, but the loop goes on because
            // a crit zone may still turn up.
            if (kept || aimPoints.size() == kAimPointsCapacity) continue;
            aimPoints.push_back(point);
        }
    } catch (const std::exception& failure) {
        engine::Debug::LogError(fmt::format("Exception in gunsight({0})", failure.what()));
        ResetGunsight();
        return;
    }
    if (!chosen && kept) chosen = kept;
    if (!chosen && !aimPoints.empty()) {
        const AimPointInfo* nearest = &aimPoints.front();
        float nearestDistance = MaxAimDistance();
        for (const AimPointInfo& point : aimPoints) {
            // The comparison is strict, so the earlier of two equal distances stays: 40, 25, 25
            // gives the second entry.
            if (point.hit.distance < nearestDistance) {
                nearest = &point;
                nearestDistance = point.hit.distance;
            }
        }
        chosen = *nearest;
    }
    if (!chosen) {
        ResetGunsight();
        return;
    }
    SetNewAimPointInfo(*chosen);
    VehicleController* aimed = chosen->target;
    if (aimed == nullptr) return;
    if (!IsBot() && chosen->hit.collider != nullptr) {
        // The sight sits at the middle height of the collider, not at the height of the hit, while
        // x and z follow the hit.
        const float height = chosen->hit.collider->bounds().center.y;
        UpwardLink<VehicleHudServices>::Get().ShowGunSightForWorld({chosen->point.x, height, chosen->point.z},
                                                                   chosen->hit.distance);
    }
    targetPosition = chosen->point;
    // An unchanged target gets its new position above but no second TargetAimed event.
    if (Target() == aimed) return;
    // Must run before target is assigned: it announces the loss of the old target and clears the
    // field, so listeners get the drop before the new target.
    ResetGunsight();
    target = aimed;
    if (!IsBot()) aimed->SetIsMarked(true);
    EventInfo_IIB taken(data != nullptr ? data->playerId : 0, aimed->data != nullptr ? aimed->data->playerId : 0, true);
    Dispatcher::Send(EventId::TargetAimed, &taken, Dispatcher::EventTargetType::Local);
}
