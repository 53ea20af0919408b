/*
 * Searches for the vehicle that the gun can hit and keeps it as the current target. `Aiming` first
 * has `CollectAimedVehicles` fill and sort `checkedVehicles`, then passes the entries to
 * `CheckVehZoneHit` until one ray succeeds. The result is compared with `m_target` and
 * `m_targetPlayerId`, and a change is sent out as a loss followed by a gain. Marking the enemy and
 * driving the gun sight happen only when the owner is the main vehicle.
 */
#include "src/weapons/aiming_controller.h"

#include <algorithm>
#include <span>

#include "platform/engine/ray.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/layer.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/vehicles/air_sea/ship_controller.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/parts/transform_validate.h"

namespace {

// Aim rays at the top and bottom zones stay this far inside the box.
constexpr float kZoneInset = 0.1f;

// Id 0 covers both no vehicle and a vehicle without data, which is why 0 can stand for "no target"
// later on.
std::int32_t PlayerIdOf(const VehicleController* vehicle) {
    return vehicle != nullptr && vehicle->data != nullptr ? vehicle->data->playerId : 0;
}

}  // namespace

// The shot point and the mask are copied here, so a later change on the owner does not reach this
// controller.
AimingController::AimingController(VehicleController& owner)
    : owner(owner), shotPoint(owner.ShotPoint()), hitMask(owner.HitMask()) {
    checkedVehicles.reserve(kCandidatesCapacity);
}

engine::Transform* AimingController::TurretOrShotPoint() const {
    engine::Transform* turret = owner.Turret();
    return turret != nullptr ? turret : shotPoint;
}

bool AimingController::InFrontOfTurret(const VehicleController& vehicle) const {
    const engine::Transform* turret = TurretOrShotPoint();
    return engine::Vector3::Dot(turret->forward(), vehicle.transform()->position() - turret->position()) >= 0.0f;
}

bool AimingController::IsCandidateOwnerOrFriend(const VehicleController& vehicle) const {
    return &vehicle == &owner || VehicleController::AreFriends(&owner, &vehicle);
}

std::int32_t AimingController::OwnerPlayerId() const { return PlayerIdOf(&owner); }

// Clearing comes before the null check, so without a shot point the list is empty and `Aiming`
// drops its target instead of working on old candidates.
void AimingController::CollectAimedVehicles() {
    checkedVehicles.clear();
    if (shotPoint == nullptr) return;
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (vehicle == nullptr || IsCandidateOwnerOrFriend(*vehicle) || !InFrontOfTurret(*vehicle)) continue;
        const engine::Bounds bounds = vehicle->GetEntireAimBounds();
        engine::Vector3 aimPoint;
        if (!BoundsInSightYZ(bounds, aimPoint)) continue;
        // The squared distance is enough for sorting: 30 and 40 become 900 and 1600, in the same
        // order. It runs between the two vehicles' positions, not to the aim point.
        const float sqrDistance = (vehicle->transform()->position() - owner.transform()->position()).sqrMagnitude();
        checkedVehicles.push_back({vehicle, bounds, sqrDistance, aimPoint});
    }
    std::sort(checkedVehicles.begin(), checkedVehicles.end(), checkedVehsComparer);
}

bool AimingController::BoundsInSightYZ(const engine::Bounds& bounds, engine::Vector3& aimPoint) const {
    engine::Vector3 local = shotPoint->InverseTransformPoint(bounds.center);
    // Dropping the sideways part keeps height and distance: a centre at local (3, 1, 40) becomes
    // (0, 1, 40). With gun and box both aligned to the world axes, the ray then passes 3 beside
    // the centre, so a box 4 wide to each side is met and one 2 wide is missed.
    local.x = 0.0f;
    aimPoint = shotPoint->TransformPoint(local);
    const engine::Ray ray(shotPoint->position(), aimPoint - shotPoint->position());
    if (TransformValidate::IsNaNinRay(*owner.gameObject(), ray)) return false;
    return bounds.IntersectRay(ray);
}

bool AimingController::CheckVehZoneHit(VehicleController& vehicle, const engine::Bounds& bounds,
                                       engine::Vector3 aimPoint, physics::RaycastHit& hit, bool checkCritical,
                                       BoundsVertZone zone) {
    // The critical zone's place has already had its own ray in the critical pass, so the ordinary
    // pass does not aim there again.
    if (!checkCritical && zone == vehicle.CritZonePlace) {
        hit = {};
        return false;
    }
    // Only the height changes; x and z stay on the gun's vertical plane. For a box from y 0.5 to
    // 3.5, `Top` aims at 3.4, `Center` at 2 and `Bottom` at 0.6, while `None` keeps the height
    // passed in.
    const BoundsVertZone aimed = checkCritical ? vehicle.CritZonePlace : zone;
    switch (aimed) {
        case BoundsVertZone::Top: aimPoint.y = bounds.max().y - kZoneInset; break;
        case BoundsVertZone::Center: aimPoint.y = bounds.center.y; break;
        case BoundsVertZone::Bottom: aimPoint.y = bounds.min().y + kZoneInset; break;
        case BoundsVertZone::None: break;
    }
    const engine::Vector3 from = shotPoint->position();
    const engine::Vector3 direction = (aimPoint - from).normalized();
    // The owner's angle is read here: its set-up fixes it only after the controller is made.
    if (engine::Vector3::Dot(shotPoint->forward(), direction) < owner.MaxShootAngleCos) {
        // A cosine shrinks as the angle grows, so a dot product under the limit means too far off
        // the barrel: with a limit of 0.9, a direction 30 degrees off gives about 0.87 and is
        // refused.
        hit = {};
        return false;
    }
    if (!physics::Physics::Raycast(from, direction, hit, owner.MaxAimDistance(), hitMask,
                                   physics::QueryTriggerInteraction::Ignore)) {
        return false;
    }
    // The first collider on the ray decides. Cover or another vehicle in between has a different
    // body or none, so the candidate behind it fails.
    const physics::Rigidbody* body = hit.collider != nullptr ? hit.collider->attachedRigidbody() : nullptr;
    if (body == nullptr || body != vehicle.rb.Get()) return false;
    // A critical ray that lands on an untagged part of the right vehicle still fails.
    return !checkCritical || hit.collider->gameObject()->CompareTag(Kroval::Constants::Layer::CRIT_ZONE);
}

// A vehicle that is not a `ShipController` counts as ready, even in this title.
bool AimingController::ShipNotReady() const {
    if (!GameData::IsGame(Game::Dolquay)) return false;
    const auto* ship = dynamic_cast<const ShipController*>(&owner);
    return ship != nullptr && !ship->IsReadyShoot();
}

void AimingController::Aiming() {
    CollectAimedVehicles();
    physics::RaycastHit hit;
    VehicleController* found = nullptr;
    // A candidate gets its critical ray and then up to three zone rays before the next one is
    // tried, so a near vehicle's hull wins over a farther one's critical zone. An unready ship
    // loops over an empty span, which leaves `found` null and loses any current target.
    for (const CheckedVehicle& candidate : ShipNotReady() ? std::span<const CheckedVehicle>() : checkedVehicles) {
        VehicleController& vehicle = *candidate.vehicle;
        if (CheckVehZoneHit(vehicle, candidate.bounds, candidate.centerWorldPos, hit, true, BoundsVertZone::None)) {
            m_critZoneAimed = true;
            found = &vehicle;
            break;
        }
        bool passed = false;
        for (BoundsVertZone zone : {BoundsVertZone::Center, BoundsVertZone::Bottom, BoundsVertZone::Top}) {
            if (CheckVehZoneHit(vehicle, candidate.bounds, candidate.centerWorldPos, hit, false, zone)) {
                passed = true;
                break;
            }
        }
        if (passed) {
            m_critZoneAimed = false;
            found = &vehicle;
            break;
        }
    }
    const bool own = owner.IsMain();
    if (found != nullptr) {
        m_targetPosition = hit.point;
        if (own) UpwardLink<VehicleHudServices>::Get().ShowGunSightForWorld(hit.point, hit.distance);
    } else if (own && GameData::IsGame(Game::Zundrak | Game::Dolquay)) {
        UpwardLink<VehicleHudServices>::Get().HideGunSight();
    }
    // Without a find, the id is tested rather than the reference, because the reference to a
    // destroyed target is already null while its id still needs a loss event.
    const bool same = found != nullptr ? found == m_target.Get() : m_targetPlayerId == 0;
    if (same) return;
    // A target destroyed since the last frame reads as null but is still announced as lost.
    if (m_targetPlayerId != 0) {
        if (VehicleController* old = m_target.Get(); old != nullptr && own) old->SetIsMarked(false);
        // Going from player 7 to player 9 sends (owner, 7, false) and then (owner, 9, true). The
        // fields are cleared before the first event and set before the second, so a listener
        // reading `Target()` gets the matching state.
        EventInfo_IIB lost(OwnerPlayerId(), m_targetPlayerId, false);
        m_target = nullptr;
        m_targetPlayerId = 0;
        Dispatcher::SendLocalEvent(EventId::TargetAimed, &lost);
    }
    if (found == nullptr) {
        // Reached once per loss, as the early return above handles the later frames without a
        // target.
        if (own && GameData::IsGame(Game::Polvane)) UpwardLink<VehicleHudServices>::Get().HideGunSight();
        return;
    }
    m_target = found;
    m_targetPlayerId = PlayerIdOf(found);
    EventInfo_IIB aimed(OwnerPlayerId(), m_targetPlayerId, true);
    Dispatcher::SendLocalEvent(EventId::TargetAimed, &aimed);
    if (own) found->SetIsMarked(true);
}
