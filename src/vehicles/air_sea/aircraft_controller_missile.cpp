// The aircraft's guided missile and super weapon: the lock timers, the launch announced to every
// client (600) and the launch each client performs.
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/animation.h"
#include "platform/engine/debug.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/records/non_consumable_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/air_sea/aircraft_controller.h"
#include "src/vehicles/air_sea/flight_services.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_sender_check.h"
#include "src/vehicles/base/vehicle_shell_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

namespace {

// `Clamp01` ends a finished lock at 1, so this only allows for float rounding; a lock at 0.999 is
// still incomplete.
constexpr float kLockEpsilon = 1e-6f;
// So a lock without a capture time still takes a frame.
constexpr float kMinSuperWeaponAimingDuration = 0.001f;
// The guided missile's server record: its flight speed and distance.
constexpr std::int32_t kGuidedMissileRecord = 2;

}  // namespace

bool AircraftController::IsAimedSACLOSMissile() const { return std::fabs(MissileAimProgress - 1.0f) <= kLockEpsilon; }

bool AircraftController::IsSuperWeaponAimed() const { return std::fabs(SuperWeaponAimProgress - 1.0f) <= kLockEpsilon; }

// A window on the master's screen blocks no bot's launch.
bool AircraftController::IsRequireSecondaryFire() const {
    // The lock is tested first, so the input and the window are not asked about until it is
    // complete.
    return IsAimedSACLOSMissile() && FireInput() && (IsBot() || !UpwardLink<VehicleHudServices>::Get().IsWindowOnScreen());
}

bool AircraftController::IsRequireSuperWeaponFire() const {
    return IsSuperWeaponAimed() && FireInput() && (IsBot() || !UpwardLink<VehicleHudServices>::Get().IsWindowOnScreen());
}

float AircraftController::MissileAimingDuration() const { return UpwardLink<FlightServices>::Get().MissileAimingDuration(); }

float AircraftController::SuperWeaponAimingDuration() const {
    const std::optional<float> capture = UpwardLink<FlightServices>::Get().SuperWeaponCaptureTime();
    // With a capture time of 2 the lock takes 2.001 seconds. With none it takes 0.001, so a frame
    // of 0.016 seconds adds 16, which the guidance clamps to a full lock in one step.
    return capture.value_or(0.0f) + kMinSuperWeaponAimingDuration;
}

// Other vehicles' target changes arrive here too and are dropped by player id. Only the weapon in
// use restarts its lock; the other one's progress stays as it was.
void AircraftController::OnTargetAimed(EventId, EventInfo* info) {
    const auto* aimed = dynamic_cast<const EventInfo_IIB*>(info);
    if (!IsMine() || aimed == nullptr || data == nullptr || aimed->int1 != data->playerId) return;
    if (UpwardLink<FlightServices>::Get().IsSuperWeaponUse()) {
        RestartSuperWeaponGuidance();
    } else {
        RestartRocketGuidance();
    }
}

// The base call comes first because the new availability is read after it. For an own plane that
// is now unavailable the restart only clears the lock, as no guidance starts while `isAvailable`
// is false.
void AircraftController::ApplyAvailability() {
    FlightController::ApplyAvailability();
    if (isAvailable || !IsMine()) return;
    if (UpwardLink<FlightServices>::Get().IsSuperWeaponUse()) {
        RestartSuperWeaponGuidance();
    } else {
        RestartRocketGuidance();
    }
}

// Works on the own vehicle only, so copies that perform a launch pass through without effect. The
// order matters: progress is cleared, the old routine stopped and the lost lock announced before a
// new routine can announce a complete one.
void AircraftController::RestartRocketGuidance() {
    if (!IsMine()) return;
    MissileAimProgress = 0.0f;
    if (!IsBot()) UpwardLink<FlightServices>::Get().ShowTargetLock(0.0f);
    // Two running routines would both add to the same progress and halve the lock time. The handle
    // also stays set after a routine has finished by itself, so this may stop one that has already
    // ended.
    if (missileGuidanceRoutine) StopRoutine(*missileGuidanceRoutine);
    missileGuidanceRoutine.reset();
    EventInfo_IB restarted(data != nullptr ? data->playerId : 0, false);
    Dispatcher::Send(EventId::SACLOSAimed, &restarted, Dispatcher::EventTargetType::Local);
    // Without a target the progress simply stays at 0 until the next restart.
    if (isAvailable && TargetAimed()) missileGuidanceRoutine = StartRoutine(MissileGuidance());
}

// The same sequence as `RestartRocketGuidance` with its own progress, routine and event, but
// without the target lock display.
void AircraftController::RestartSuperWeaponGuidance() {
    if (!IsMine()) return;
    SuperWeaponAimProgress = 0.0f;
    if (superWeaponGuidanceRoutine) StopRoutine(*superWeaponGuidanceRoutine);
    superWeaponGuidanceRoutine.reset();
    EventInfo_IB restarted(data != nullptr ? data->playerId : 0, false);
    Dispatcher::Send(EventId::SuperWeaponAimed, &restarted, Dispatcher::EventTargetType::Local);
    if (isAvailable && TargetAimed()) superWeaponGuidanceRoutine = StartRoutine(SuperWeaponGuidance());
}

// Adds each frame's share of the lock time: at 4 seconds and frames of 0.02 it gains 0.005 a
// frame, about 200 frames in all. The duration is read every frame, so a change during a lock
// affects only what is left of it.
engine::Routine AircraftController::MissileGuidance() {
    while (MissileAimProgress < 1.0f) {
        MissileAimProgress = engine::Mathf::Clamp01(MissileAimProgress + engine::Time::deltaTime() / MissileAimingDuration());
        if (!IsBot()) UpwardLink<FlightServices>::Get().ShowTargetLock(MissileAimProgress);
        // The wait follows the step, so progress already reads 1 for a frame before the event goes
        // out. `IsAimedSACLOSMissile` can thus allow a launch before listeners hear of the lock,
        // and a restart in between means they never do.
        co_yield engine::NextFrame{};
    }
    EventInfo_IB locked(data != nullptr ? data->playerId : 0, true);
    Dispatcher::Send(EventId::SACLOSAimed, &locked, Dispatcher::EventTargetType::Local);
}

engine::Routine AircraftController::SuperWeaponGuidance() {
    while (SuperWeaponAimProgress < 1.0f) {
        SuperWeaponAimProgress =
            engine::Mathf::Clamp01(SuperWeaponAimProgress + engine::Time::deltaTime() / SuperWeaponAimingDuration());
        co_yield engine::NextFrame{};
    }
    EventInfo_IB locked(data != nullptr ? data->playerId : 0, true);
    Dispatcher::Send(EventId::SuperWeaponAimed, &locked, Dispatcher::EventTargetType::Local);
}

// Only announces; the reload and the shell come from `OnSecondaryWeaponUsed`. The lock is not
// cleared here either, so until that handler restarts it a held fire input can announce again.
void AircraftController::UseSecondaryWeapon(ShellType type) {
    MarkActivity("fire");
    const VehicleController* aimed = Target();
    // A target of -1 means none, which the receiving side accepts as valid.
    EventInfo_IIIV used(data != nullptr ? data->playerId : 0, static_cast<std::int32_t>(type),
                        aimed != nullptr && aimed->data != nullptr ? aimed->data->playerId : -1, AimPointLocalToTarget());
    Dispatcher::Send(EventId::SecondaryWeaponUsed, &used, Dispatcher::EventTargetType::ToAll);
}

// The checks run from whose launch it is, through who sent it and what it carries, to whether the
// weapon is ready. Another plane's launch is ignored silently, since every aircraft hears the
// event, while a malformed one is logged.
void AircraftController::OnSecondaryWeaponUsed(EventId, EventInfo* info) {
    const auto* used = dynamic_cast<const EventInfo_IIIV*>(info);
    if (used == nullptr || data == nullptr || used->int1 != data->playerId) return;
    if (!VehicleSenderCheck::FromOwnerOrMaster(*this, Dispatcher::CurrentSender(), "a missile launch (600)")) return;
    const bool knownTarget = used->int3 == -1 || BattleState::allVehicles.contains(used->int3);
    if (used->int2 != static_cast<std::int32_t>(ShellType::Missile_SACLOS) || !knownTarget ||
        !VehicleSenderCheck::Finite(used->vector)) {
        engine::Debug::LogWarning(fmt::format("[AircraftController] a missile launch (600) dropped: shell type {0}, target {1}",
                                              used->int2, used->int3));
        return;
    }
    Weapon* weapon = GetWeapon(ShellType::Missile_SACLOS);
    // A launch during the reload is dropped before the lock restarts, so the completed lock is
    // kept.
    if (weapon == nullptr || !UpwardLink<VehicleWeaponServices>::Get().IsReady(*weapon)) return;
    // The owner's next lock begins at once if the target is still held.
    RestartRocketGuidance();
    SecondaryFire(ShellType::Missile_SACLOS, used->int3, used->vector);
}

void AircraftController::SecondaryFire(ShellType shellType, std::int32_t targetId, engine::Vector3 aimPointLocalToTarget) {
    MarkActivity("fire");
    if (IsMain()) UpwardLink<VehicleHudServices>::Get().SimulateReloading(shellType);
    Weapon* weapon = GetWeapon(shellType);
    if (weapon == nullptr) return;
    // Registered before the shell is taken, because taking it may span frames in which a second
    // launch must already find the weapon used.
    UpwardLink<VehicleWeaponServices>::Get().RegisterShot(*weapon);
    DoSecondaryFireAsync(shellType, targetId, aimPointLocalToTarget);
}

engine::Task<> AircraftController::DoSecondaryFireAsync(ShellType shellType, std::int32_t targetId,
                                                        engine::Vector3 aimPointLocalToTarget) {
    const engine::Ref<AircraftController> self(this);
    if (rocketLaunchPoints.empty()) co_return;
    // The points take turns: with four of them, index 3 is followed by 0. The remainder also
    // brings an index beyond the list back into range.
    const std::size_t index = static_cast<std::size_t>(currentRocketLaunchPointIndex) % rocketLaunchPoints.size();
    // Advanced before the null check, so an empty slot costs one launch and does not block the
    // following ones.
    currentRocketLaunchPointIndex = static_cast<std::int32_t>((index + 1) % rocketLaunchPoints.size());
    engine::Transform* point = rocketLaunchPoints[index].Get();
    if (point == nullptr) co_return;
    // Read before the wait, so the missile starts from where the launch point was at firing, even
    // if the plane has flown on.
    const engine::Vector3 position = point->position();
    const engine::Quaternion rotation =
        TargetAimed() ? engine::Quaternion::LookRotation((aimPointInfo.point - position).normalized(), point->up())
                      : point->rotation();
    const engine::Task<TakenShell> taking = TakeShellOfType(shellType, position, rotation);
    co_await taking;
    Shell* shell = taking.Result().shell;
    const ShellFacts facts = taking.Result().facts;
    // `self` is tested first: after the wait the plane may be gone, and none of its members may be
    // touched then.
    if (!self || shell == nullptr) co_return;
    VehicleShellServices& shells = UpwardLink<VehicleShellServices>::Get();
    ShowShot(position, point->rotation(), point, facts.continuousFire);
    const std::shared_ptr<NonConsumableInfo> record = GameData::Find(GameData::nonConsumableInfos, kGuidedMissileRecord);
    const float flightSpeed = record != nullptr ? record->flightSpeed : 0.0f;
    if (record != nullptr) shells.SetMaxDistance(*shell, record->flightDistance);
    // The plane's speed is added to the missile's: 60 and 90 give 150. Without the record only the
    // plane's speed remains and no maximum distance is set.
    shells.Activate(*shell, *this, std::fabs(currentSpeed) + flightSpeed, data != nullptr ? data->rocketAttack : 0, hitMask,
                    targetId, shellType);
    // Target and aim point come from the announcement and not from this client's own aim, so every
    // client guides toward the same spot.
    shells.SetAimPoint(*shell, aimPointLocalToTarget);
    if (audio::AudioClipPtr clip = shells.ShotSound(*shell)) AudioDispatcher::PlayClipAtPosition(clip, position, nullptr);
}
