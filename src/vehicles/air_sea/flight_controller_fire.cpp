// The flying vehicles' cannon with its heat and bursts, the static gun sight, the engine sound, the
// out-of-map watch and the life cycle with the reset at respawn.
#include <cmath>

#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/animation.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/scenery/map.h"
#include "src/vehicles/air_sea/flight_controller.h"
#include "src/vehicles/air_sea/flight_services.h"
#include "src/vehicles/base/primary_shot.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_sender_check.h"
#include "src/vehicles/base/vehicle_shell_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

namespace {

constexpr float kStaticGunsightDistance = 2000.0f;
// Radians per second: the own vehicle's turn rates are bounded by it.
constexpr float kOwnMaxAngularVelocity = 1.0f;

// A missing box counts as outside, so a map without the inner box treats its vehicles as out of
// it. Where absence must mean no limit, as with the respawn box, the caller tests for null itself.
// Only the collider's bounds are compared, not its exact shape.
bool Inside(const physics::Collider* box, engine::Vector3 point) {
    return box != nullptr && box->bounds().Contains(point);
}

}  // namespace

// Reads the heat of the weapon for the default shell type; without such a weapon it is 0, a cold
// gun.
float FlightController::WeaponReloadingProgress() const {
    const Weapon* weapon = GetWeapon(DefaultShellType());
    return weapon != nullptr ? UpwardLink<VehicleWeaponServices>::Get().HeatingProgress(*weapon) : 0.0f;
}

// Only the Usual shell heats the gun; other types add nothing here, and GetCooling follows the
// same split.
float FlightController::GetHeating(ShellType shellType) const {
    return shellType == ShellType::Usual ? gunHeatPerShot : 0.0f;
}

float FlightController::GetCooling(ShellType shellType) const {
    return shellType == ShellType::Usual ? coolingSpeed : 0.0f;
}

// Rounds up after both ratios are applied, so a fraction is never lost: a product of 40.2 gives
// 41, and a small positive one still gives 1.
std::int32_t FlightController::CalcDamage(std::int32_t attack, bool /*critHit*/) {
    float d = static_cast<float>(attack);
    if (data != nullptr && data->newbie) d /= NEWBIE_DAMAGE_RATIO;
    return static_cast<std::int32_t>(std::ceil(d * GameData::normDamageRatio));
}

// True means that the shot was registered, not that a shell has left: the task runs on its own and
// nobody waits for it. The call is virtual, so a subclass can replace the shot and keep the
// registration.
bool FlightController::PrimaryFire() {
    if (!PrimaryShot::Register(*this)) return false;
    DoPrimaryFireAsync();
    return true;
}

engine::Task<> FlightController::DoPrimaryFireAsync() {
    // The vehicle can be destroyed while the pool is loading the shell; this reference is what
    // tells after the wait.
    const engine::Ref<FlightController> self(this);
    if (shootEffectPoints.empty() || primaryShellInfo == nullptr) co_return;
    // The index is a public field and the list can change between shots, so it is brought back
    // into range before use.
    if (currentShotPointIndex >= static_cast<std::int32_t>(shootEffectPoints.size())) currentShotPointIndex = 0;
    engine::Transform* point = shootEffectPoints[static_cast<std::size_t>(currentShotPointIndex)];
    // Muzzles fire in turn: with three points the index runs 0, 1, 2, 0. It moves on before the
    // null check, so an empty slot does not hold the cannon; the next shot takes the next point.
    currentShotPointIndex = (currentShotPointIndex + 1) % static_cast<std::int32_t>(shootEffectPoints.size());
    if (point == nullptr) co_return;
    // Kept for the sound after the wait: it plays where the muzzle is by then, or at the saved
    // position if the muzzle is gone.
    const engine::Ref<engine::Transform> from(point);
    const engine::Vector3 position = point->position();
    // With a target, the own main vehicle's shell flies from the muzzle straight at the target
    // position; in other cases it follows the barrel. The flash below keeps the barrel's rotation
    // either way.
    const engine::Quaternion rotation =
        TargetAimed() && IsMain()
            ? engine::Quaternion::LookRotation((TargetPosition() - position).normalized(), point->up())
            : point->rotation();
    // The flash comes before the wait for the shell, so a slow pool does not delay it.
    if (shotPrefab != nullptr) EffectPoolDispatcher::GetFromPool(shotPrefab, position, point->rotation(), true, point, false);
    VehicleWeaponServices& weapons = UpwardLink<VehicleWeaponServices>::Get();
    const ShellFacts shell = weapons.Facts(*primaryShellInfo);
    VehicleShellServices& shells = UpwardLink<VehicleShellServices>::Get();
    const engine::Task<Shell*> taking = shells.GetShell(shell.shellPrefabName, position, rotation);
    co_await taking;
    Shell* taken = taking.Result();
    // No member may be touched between the wait and this check.
    if (!self) co_return;
    if (taken == nullptr) {
        engine::Debug::LogError(fmt::format("The shell '{0}' could not be taken from the pool", shell.shellPrefabName));
        co_return;
    }
    // Decides how the trigger is read from now on: held for continuous fire, or pressed anew for
    // each shot.
    continuousFire = shell.continuousFire;
    if (engine::Animation* animation = shootAnimation.Get()) animation->Play();
    // The speed goes in without its sign, and a vehicle without data fires with an attack of 0.
    shells.Activate(*taken, *this, std::fabs(CurrentSpeed()), data != nullptr ? data->attack : 0, hitMask, -1,
                    ShellType::Usual);
    if (audio::AudioClipPtr clip = ShotSound()) {
        AudioDispatcher::PlayClipAtPosition(
            clip, IsMain() ? AudioDispatcher::Channel::SpatialBlendOff : AudioDispatcher::Channel::Master,
            from ? from->position() : position, nullptr);
    }
}

// The name is taken by value because the coroutine still needs it for the log after the wait, when
// a caller's string could be gone.
engine::Task<Shell*> FlightController::TakeShell(std::string name, engine::Vector3 position, engine::Quaternion rotation) {
    const engine::Task<Shell*> taking = UpwardLink<VehicleShellServices>::Get().GetShell(name, position, rotation);
    co_await taking;
    Shell* shell = taking.Result();
    if (shell == nullptr) engine::Debug::LogError(fmt::format("The shell '{0}' could not be taken from the pool", name));
    co_return shell;
}

engine::Task<FlightController::TakenShell> FlightController::TakeShellOfType(ShellType type, engine::Vector3 position,
                                                                           engine::Quaternion rotation) {
    VehicleWeaponServices& weapons = UpwardLink<VehicleWeaponServices>::Get();
    const std::shared_ptr<const GunShellInfo> info = weapons.ShellInfoForType(type);
    if (info == nullptr) co_return TakenShell{};
    // The facts are filled before the shell is requested, so they are present even when the pool
    // yields none; callers have to test the shell, not the facts.
    TakenShell taken{nullptr, weapons.Facts(*info)};
    const engine::Task<Shell*> taking = TakeShell(taken.facts.shellPrefabName, position, rotation);
    co_await taking;
    taken.shell = taking.Result();
    co_return taken;
}

void FlightController::ShowShot(engine::Vector3 position, engine::Quaternion rotation, engine::Transform* follow,
                                bool shellContinuousFire) {
    if (shotPrefab != nullptr) EffectPoolDispatcher::GetFromPool(shotPrefab, position, rotation, true, follow, false);
    if (engine::Animation* animation = shootAnimation.Get()) animation->Play();
    continuousFire = shellContinuousFire;
}

audio::AudioClipPtr FlightController::ShotSound() const {
    if (shotSounds.empty()) return shotSound;
    // Relies on the integer range leaving out its upper end: three clips give an index from 0 to
    // 2.
    return shotSounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(shotSounds.size())))];
}

// Only announces the burst; the flag itself changes in OnStartBurstFire, when the event is
// handled. The payload order, player id and then shell type, is what BurstCounts is given there.
void FlightController::StartBurst() {
    if (data == nullptr || primaryShellInfo == nullptr) return;
    EventInfo_II started(data->playerId,
                         static_cast<std::int32_t>(UpwardLink<VehicleWeaponServices>::Get().Facts(*primaryShellInfo).type));
    Dispatcher::Send(EventId::StartBurstFire, &started, Dispatcher::EventTargetType::ToAll);
}

void FlightController::StopBurst() {
    if (data == nullptr || primaryShellInfo == nullptr) return;
    EventInfo_II stopped(data->playerId,
                         static_cast<std::int32_t>(UpwardLink<VehicleWeaponServices>::Get().Facts(*primaryShellInfo).type));
    Dispatcher::Send(EventId::StopBurstFire, &stopped, Dispatcher::EventTargetType::ToAll);
}

// These events concern one vehicle but reach the handlers of others too, so a foreign player id is
// refused first and without a log. The sender is checked next, and the shell type last, before a
// handler casts it to the enum.
bool FlightController::BurstCounts(std::int32_t playerId, std::int32_t shellType, std::string_view what) const {
    if (data == nullptr || playerId != data->playerId) return false;
    if (!VehicleSenderCheck::FromOwnerOrMaster(*this, Dispatcher::CurrentSender(), what)) return false;
    if (VehicleSenderCheck::KnownShellType(shellType)) return true;
    engine::Debug::LogWarning(fmt::format("[FlightController] {0} dropped: unknown shell type {1}", what, shellType));
    return false;
}

void FlightController::OnStartBurstFire(EventId /*id*/, EventInfo* info) {
    // The cast yields null for a null payload as well as for one of another type, so one test
    // covers both.
    const auto* started = dynamic_cast<const EventInfo_II*>(info);
    if (started == nullptr || !BurstCounts(started->int1, started->int2, "a burst start (206)")) return;
    burst = true;
    const auto type = static_cast<ShellType>(started->int2);
    VehicleWeaponServices& weapons = UpwardLink<VehicleWeaponServices>::Get();
    if (IsMine() && (primaryShellInfo == nullptr || weapons.Facts(*primaryShellInfo).type != type)) {
        if (auto replaced = weapons.ShellInfoForType(type)) primaryShellInfo = std::move(replaced);
    }
}

void FlightController::OnStopBurstFire(EventId /*id*/, EventInfo* info) {
    const auto* stopped = dynamic_cast<const EventInfo_II*>(info);
    if (stopped == nullptr || !BurstCounts(stopped->int1, stopped->int2, "a burst stop (207)")) return;
    burst = false;
}

// Here t blends from the minimum to the maximum: with the default settings 0.5 gives a pitch of
// 1.875 and a volume of 0.875 times the player's sound volume.
void FlightController::SetEngineNoise(float t) {
    audio::AudioSource* source = EngineAudio();
    if (source == nullptr) return;
    source->SetPitch(engine::Mathf::Lerp(minEnginePitch, maxEnginePitch, t));
    source->SetVolume(Settings::SoundVolume() * engine::Mathf::Lerp(minEngineVolume, maxEngineVolume, t));
}

void FlightController::MoveStaticGunsight() {
    UpwardLink<FlightServices>::Get().PlaceStaticGunSight(transform()->position() +
                                                          transform()->forward() * kStaticGunsightDistance);
}

void FlightController::AimAtCapturable(float sqrMaxDistance) {
    float best = sqrMaxDistance;
    VehicleController* held = Target();
    // The held target is tried first, so the aim does not jump to a nearer vehicle while the old
    // one stays capturable.
    VehicleController* aimed = held != nullptr && TargetCanBeCaptured(held, best) ? held : nullptr;
    if (aimed == nullptr) {
        // Each pass lowers the best distance, so the last vehicle that passes is the nearest.
        for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
            if (TargetCanBeCaptured(vehicle, best)) aimed = vehicle;
        }
    }
    if (aimed == nullptr) {
        ResetGunsight();
        return;
    }
    // Rebuilt on each call, also for a kept target, because the target moves.
    aimPointInfo = AimPointInfo{};
    aimPointInfo.point = aimed->transform()->position();
    aimPointInfo.target = aimed;
    SetTargetPosition(aimPointInfo.point);
    // The best distance is squared and the sight takes a plain one: 90000 is shown as 300.
    if (!IsBot()) UpwardLink<VehicleHudServices>::Get().ShowGunSightForWorld(TargetPosition(), std::sqrt(best));
    // What follows runs only on a change, so a kept target is not marked or announced again.
    if (held == aimed) return;
    // The old target is let go before the new one is set; the other way round, the reset would act
    // on the new one.
    if (held != nullptr) ResetGunsight();
    SetTarget(aimed);
    if (!IsBot()) aimed->SetIsMarked(true);
    EventInfo_IIB captured(data != nullptr ? data->playerId : 0, aimed->data != nullptr ? aimed->data->playerId : 0, true);
    Dispatcher::Send(EventId::TargetAimed, &captured, Dispatcher::EventTargetType::Local);
}

void FlightController::OnQualityLevelChanged(EventId, EventInfo*) { UpwardLink<FlightServices>::Get().ReloadShellPools(); }

bool FlightController::IsFireLesson() const { return UpwardLink<FlightServices>::Get().IsFireLesson(); }

void FlightController::OnTankRespawned(EventId /*id*/, EventInfo* info) {
    const auto* respawned = dynamic_cast<const EventInfo_I*>(info);
    // Each flying vehicle hears of every respawn, so only the event with its own player id may
    // reset it.
    if (respawned == nullptr || data == nullptr || respawned->int1 != data->playerId) return;
    // Spin, roll of the ship model, speed and gun heat would otherwise carry over from the
    // previous life.
    if (physics::Rigidbody* body = rb.Get()) body->SetAngularVelocity(engine::Vector3::zero());
    if (engine::Transform* ship = shipTransform.Get()) ship->SetLocalEulerAngles(engine::Vector3::zero());
    currentSpeed = minSpeed;
    if (Weapon* weapon = GetWeapon(DefaultShellType())) UpwardLink<VehicleWeaponServices>::Get().InstantReload(*weapon);
}

// An endless watch that starts with its wait, so each `continue` leads back to the delay and
// cannot spin within a frame. The steps go from the inner box to the outer one: turn back, warn,
// respawn.
engine::Routine FlightController::CheckOutOfMap() {
    FlightServices& hud = UpwardLink<FlightServices>::Get();
    while (true) {
        co_yield engine::WaitSeconds{checkOutOfMapDelay};
        if (Map::Instance() == nullptr) continue;
        const engine::Vector3 position = transform()->position();
        // Refreshed before a turn may start, because TurnToMapCenterStep tests the angle against
        // this stored direction before it updates it.
        worldMapCenterDirection = Map::MapCenterPos() - position;
        // A negative dot product means the nose points more than 90 degrees away from the centre:
        // forward (0, 0, 1) with a centre direction of (0, 0, -500) gives -500.
        const bool flyingAway = engine::Vector3::Dot(transform()->forward(), worldMapCenterDirection) < 0.0f;
        if (!isAvailable) {
            hud.SetOutOfMapNotify(false);
            outOfMapRotated = false;
            continue;
        }
        const bool fireLesson = IsFireLesson();
        // The automatic turn stays out while a turn-back manoeuvre is under way, since both would
        // drive the same rotation.
        if (!Inside(Map::OutOfMapCol(), position) && flyingAway && !fireLesson &&
            (turnBackData.IsWaiting() || turnBackData.IsReloading())) {
            StartRoutine(RotateToMapCenter());
        }
        if (!isAvailable) {
            hud.SetOutOfMapNotify(false);
            outOfMapRotated = false;
            continue;
        }
        if (Inside(Map::OutOfMapWarningCol(), position)) {
            hud.SetOutOfMapNotify(false);
            outOfMapRotated = false;
            continue;
        }
        // Once a turn has been completed the notice is not raised again until the vehicle has been
        // back inside the warning box, which clears the flag.
        if (flyingAway && !outOfMapRotated && !fireLesson && !hud.StatTableOnScreen()) hud.SetOutOfMapNotify(true);
        const physics::Collider* outer = Map::OutOfMapRespawnCol();
        if (outer != nullptr && !Inside(outer, position)) MakeRespawnForced(false);
    }
}

engine::Routine FlightController::RotateToMapCenter() {
    while (!TurnToMapCenterStep()) co_yield engine::NextFrame{};
}

// The direction is renewed after the test, since the vehicle keeps flying while it turns; each
// test thus uses the direction of the step before.
bool FlightController::TurnToMapCenterStep() {
    if (engine::Vector3::Angle(transform()->forward(), worldMapCenterDirection) <= MAP_CENTER_ANGLE) {
        outOfMapRotated = true;
        return true;
    }
    worldMapCenterDirection = Map::MapCenterPos() - transform()->position();
    TurnStep(engine::Quaternion::LookRotation(worldMapCenterDirection, engine::Vector3::up()));
    return false;
}

void FlightController::TurnStep(engine::Quaternion target) {
    // The body reads back a transform moved by code before the next physics step.
    engine::Transform* self = transform();
    // Scaled by frame time, so the turn rate does not depend on the frame rate: 60 degrees per
    // second over a 0.02 s frame is 1.2 degrees. RotateTowards stops at the target and does not
    // overshoot.
    self->SetRotation(engine::Quaternion::RotateTowards(self->rotation(), target, stabilizationSpeed * engine::Time::deltaTime()));
}

engine::Quaternion FlightController::LevelStep() {
    // Looking along the present forward with the world's up removes only the roll. The result is
    // returned so that a caller can tell how far the body still is from level.
    const engine::Quaternion level = engine::Quaternion::LookRotation(transform()->forward(), engine::Vector3::up());
    TurnStep(level);
    return level;
}

engine::Task<> FlightController::OnNetInstantiate(net::MessageInfo info) {
    const engine::Ref<FlightController> self(this);
    // The base's muzzle list is no template setting: without one the cannon fires from its end.
    if (shootEffectPoints.empty()) {
        // If there is no cannon end either, the list stays empty and DoPrimaryFireAsync leaves
        // without a shot.
        if (engine::Transform* muzzle = CannonEnd()) shootEffectPoints.push_back(muzzle);
    }
    co_await VehicleController::OnNetInstantiate(info);
    // Subscribing after this check keeps handlers from being bound to a vehicle destroyed during
    // the base's wait.
    if (!self) co_return;
    Dispatcher::Subscribe(EventId::TankRespawned, {this, &FlightController::OnTankRespawned}, 3);
    Dispatcher::Subscribe(EventId::StartBurstFire, {this, &FlightController::OnStartBurstFire}, 3);
    Dispatcher::Subscribe(EventId::StopBurstFire, {this, &FlightController::OnStopBurstFire}, 3);
    // Copies and bots stop here: the computed acceleration, the turn rate limit and the out-of-map
    // watch belong to the player's own vehicle.
    if (!IsMine() || IsBot()) co_return;
    Dispatcher::Subscribe(EventId::QualityLevelChanged, {this, &FlightController::OnQualityLevelChanged}, 3);
    // Replaces the template's acceleration: a maximum speed of 60 gives 20 per second.
    CalcParameters();
    if (physics::Rigidbody* body = rb.Get()) body->SetMaxAngularVelocity(kOwnMaxAngularVelocity);
    StartRoutine(CheckOutOfMap());
}

// The handlers are bound to this object, so they have to go before it does; the base's teardown
// comes last.
void FlightController::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &FlightController::OnTankRespawned});
    Dispatcher::Unsubscribe(EventId::StartBurstFire, {this, &FlightController::OnStartBurstFire});
    Dispatcher::Unsubscribe(EventId::StopBurstFire, {this, &FlightController::OnStopBurstFire});
    Dispatcher::Unsubscribe(EventId::QualityLevelChanged, {this, &FlightController::OnQualityLevelChanged});
    VehicleController::OnDestroy();
}
