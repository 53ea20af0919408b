// The aircraft's cannon: the target capture, the automatic fire at a captured target in range and
// the lead of each shot.
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/animation.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/air_sea/aircraft_controller.h"
#include "src/vehicles/air_sea/flight_services.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_shell_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

namespace {

// Below it the quadratic of the meeting time has no real root worth aiming by.
constexpr float kMinDiscriminant = 0.1f;
// Rejects flight times above 10000 seconds, and negative ones, where the meeting would lie in the
// past.
constexpr float kMinInverseFlightTime = 0.0001f;

}  // namespace

float AircraftController::MaxAimDistance() const {
    return UpwardLink<FlightServices>::Get().RadarVisibleDistance() / AIM_DISTANCE_FACTOR;
}

// Measures from the plane's own position, not the muzzle, and a target exactly at the range limit
// is not fired at.
bool AircraftController::IsRequirePrimaryFire() {
    if (!TargetAimed() || UpwardLink<VehicleHudServices>::Get().IsWindowOnScreen()) return false;
    const float range = MaxAimDistance();
    return (aimPointInfo.point - transform()->position()).sqrMagnitude() < range * range;
}

// Cheap tests come first and the ray last, since this runs for each vehicle in the battle.
// `bestSqrDistance` is changed only on success, so a rejected vehicle does not narrow the search
// for the others.
bool AircraftController::TargetCanBeCaptured(VehicleController* vehicle, float& bestSqrDistance) {
    if (vehicle == nullptr || vehicle == this || !vehicle->IsAvailable() || AreFriends(this, vehicle)) return false;
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 toTarget = vehicle->transform()->position() - from;
    const float sqrDistance = toTarget.sqrMagnitude();
    const float distance = std::sqrt(sqrDistance);
    // Both limits apply: the range is read live, while the caller's limit may have been fixed at
    // instantiation. A radar range that grows later therefore does not widen a search started from
    // `sqrMaxAimDistance`, but one that shrinks narrows it.
    if (distance > MaxAimDistance() || sqrDistance > bestSqrDistance) return false;
    const engine::Vector3 direction = toTarget.normalized();
    if (engine::Vector3::Dot(ShotPoint()->forward(), direction) < minAimAngleCos) return false;
    physics::RaycastHit hit;
    // The ray ends at the target's position, so colliders behind it do not matter. Hitting nothing
    // counts as a clear view; hitting something counts only if it belongs to the target itself.
    if (physics::Physics::Raycast(from, direction, hit, distance, HitMask())) {
        VehicleController* blocker = nullptr;
        if (!TryGetHitTarget(hit, blocker) || blocker != vehicle) return false;
    }
    bestSqrDistance = sqrDistance;
    return true;
}

// Each capture lowers `best`, so later vehicles must be at least as near: squared distances of
// 900, 400 and 600 leave the second one. On a tie the later vehicle wins.
VehicleController* AircraftController::GetPossibleTarget() {
    float best = sqrMaxAimDistance;
    VehicleController* nearest = nullptr;
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (TargetCanBeCaptured(vehicle, best)) nearest = vehicle;
    }
    return nearest;
}

void AircraftController::Aiming() { AimAtCapturable(sqrMaxAimDistance); }

// Returns true once the shot is registered, even if the coroutine then ends without a shell.
bool AircraftController::PrimaryFire() {
    VehicleWeaponServices& weapons = UpwardLink<VehicleWeaponServices>::Get();
    Weapon* gun = GetWeapon(DefaultShellType());
    if (gun == nullptr || !weapons.IsReady(*gun)) return false;
    // Registered before the coroutine starts, so frames spent waiting for the shell cannot fire
    // again.
    weapons.RegisterShot(*gun);
    DoPrimaryFireAsync();
    return true;
}

// Looks for a shell velocity of length `shellSpeed` that closes the gap in the flight time 1/k.
// With the target 300 ahead, crossing at 30, and a shell speed of 50, a is 90000, b is 0 and e is
// 144000000. That makes k 12000 / 90000 = 0.133, a flight of 7.5 seconds, and a result of 40 ahead
// and 30 across, whose length is again 50.
engine::Vector3 AircraftController::CalculateShotDirection(engine::Vector3 targetPosition, engine::Vector3 targetVelocity,
                                                           engine::Vector3 shotPosition, float shellSpeed) {
    const engine::Vector3 toTarget = targetPosition - shotPosition;
    const float a = toTarget.sqrMagnitude();
    const float b = engine::Vector3::Dot(toTarget, targetVelocity);
    const float e = b * b - (targetVelocity.sqrMagnitude() - shellSpeed * shellSpeed) * a;
    // Also catches a target exactly at the shot position: a and b are then 0, so e is 0 and the
    // division by a is never reached.
    if (e < kMinDiscriminant) {
        engine::Debug::LogError("Shell isn't fast enough!");
        return engine::Vector3::zero();
    }
    // The larger root of a k² + 2 b k + |V|² - c² = 0; k is the inverse of the flight time.
    const float k = (std::sqrt(e) - b) / a;
    if (k < kMinInverseFlightTime) {
        engine::Debug::LogError("Shell can't reach the target!");
        return engine::Vector3::zero();
    }
    return toTarget * k + targetVelocity;
}

engine::Vector3 AircraftController::GetLocalShotDirection(const engine::Transform& muzzle, float shellSpeed) {
    VehicleController* aimed = Target();
    if (aimed == nullptr) return muzzle.forward();
    return CalculateShotDirection(TargetPosition(), aimed->Velocity(), muzzle.position(), shellSpeed);
}

// Searches afresh on every shot and aims at the vehicle's transform, whereas the own plane uses
// its held target and `TargetPosition()`.
engine::Vector3 AircraftController::GetCloneShotDirection(const engine::Transform& muzzle, float shellSpeed) {
    VehicleController* possible = GetPossibleTarget();
    if (possible == nullptr) return muzzle.forward();
    return CalculateShotDirection(possible->transform()->position(), possible->Velocity(), muzzle.position(), shellSpeed);
}

engine::Task<> AircraftController::DoPrimaryFireAsync() {
    const engine::Ref<AircraftController> self(this);
    if (shootEffectPoints.empty() || primaryShellInfo == nullptr) co_return;
    const ShellFacts facts = UpwardLink<VehicleWeaponServices>::Get().Facts(*primaryShellInfo);
    // Taken at the plane's position for now, because the lead needs the shell's speed, which is
    // read from the shell itself. `Place` moves it to the muzzle before it is activated.
    const engine::Task<Shell*> taking = TakeShell(facts.shellPrefabName, transform()->position(), transform()->rotation());
    co_await taking;
    Shell* shell = taking.Result();
    if (!self || shell == nullptr) co_return;
    VehicleShellServices& shells = UpwardLink<VehicleShellServices>::Get();
    if (engine::Animation* animation = shootAnimation.Get()) animation->Play();
    // The index may have been left beyond the list, so it is brought back before use. It then
    // moves on before the null check, so an empty muzzle slot does not stop later shots.
    if (currentShotPointIndex >= static_cast<std::int32_t>(shootEffectPoints.size())) currentShotPointIndex = 0;
    engine::Transform* muzzle = shootEffectPoints[static_cast<std::size_t>(currentShotPointIndex)];
    currentShotPointIndex = (currentShotPointIndex + 1) % static_cast<std::int32_t>(shootEffectPoints.size());
    if (muzzle == nullptr) co_return;
    const float speed = shells.Speed(*shell);
    engine::Vector3 direction = IsMine() ? GetLocalShotDirection(*muzzle, speed) : GetCloneShotDirection(*muzzle, speed);
    // Without a lead solution the shot still goes, along the muzzle rather than the identity rotation.
    if (direction == engine::Vector3::zero()) direction = muzzle->forward();
    const engine::Quaternion rotation = engine::Quaternion::LookRotation(direction);
    if (shotPrefab != nullptr) EffectPoolDispatcher::GetFromPool(shotPrefab, muzzle->position(), muzzle->rotation(), true, muzzle, false);
    continuousFire = facts.continuousFire;
    shells.Place(*shell, muzzle->position(), rotation);
    // The -1 stands for no guided target: a cannon shell depends on its lead alone.
    shells.Activate(*shell, *this, std::fabs(currentSpeed), data != nullptr ? data->attack : 0, hitMask, -1, ShellType::Usual);
    if (audio::AudioClipPtr clip = shells.ShotSound(*shell)) {
        AudioDispatcher::PlayClipAtPosition(clip, muzzle->position(), nullptr);
    }
}
