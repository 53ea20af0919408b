// The helicopter's target capture, aimed gun bursts, missile and flare launches, launch prompts,
// missile threats and its looping sounds.
#include <cmath>

#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/animation.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/air_sea/flight_services.h"
#include "src/vehicles/air_sea/helicopter_controller.h"
#include "src/vehicles/base/primary_shot.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_sender_check.h"
#include "src/vehicles/base/vehicle_shell_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

namespace {

constexpr float kSoundMaxDistance = 65.0f;

bool HelicopterControllerWeaponsWindowOnScreen() { return UpwardLink<VehicleHudServices>::Get().IsWindowOnScreen(); }

float Spread() {
    // Each call draws anew, so the three angles of one shot deviate independently.
    return engine::Random::Range(-HelicopterController::AIM_MAX_INACCURACY_ANGLE, HelicopterController::AIM_MAX_INACCURACY_ANGLE);
}

}  // namespace

// Null means either that the helicopter has no such weapon or that it isn't ready; callers treat
// both alike.
Weapon* HelicopterController::ReadyWeapon(ShellType type) const {
    Weapon* weapon = GetWeapon(type);
    return weapon != nullptr && UpwardLink<VehicleWeaponServices>::Get().IsReady(*weapon) ? weapon : nullptr;
}

bool HelicopterController::FireButtonPressed() { return Kroval::Input::GetButton("Fire Primary"); }

bool HelicopterController::IsRequirePrimaryFire() {
    return FireButtonPressed() && PrimaryFireIsOn && !HelicopterControllerWeaponsWindowOnScreen() && !IsBot();
}

// The missile shares the primary fire button and all its conditions, and needs an aimed target on
// top. The cast is there because IsRequirePrimaryFire isn't const.
bool HelicopterController::IsRequireSecondaryFire() const {
    return TargetAimed() && const_cast<HelicopterController*>(this)->IsRequirePrimaryFire();
}

bool HelicopterController::IRCMButtonPressed() const { return Kroval::Input::GetButtonDown("Launch IRCM"); }

// Flares normally take IRCM_PRESSES presses; a single one is enough while a SACLOS missile targets
// the helicopter or in the battle tutorial. The press counter comes first in the condition, so it
// is consulted on every press even when the other reasons apply.
bool HelicopterController::IsRequireIRCMLaunch(bool pressed) {
    if (!pressed) return false;
    const bool wanted = UpwardLink<FlightServices>::Get().ButtonDownTimes("Launch IRCM", IRCM_PRESSES) ||
                        IsTargetOfSACLOS() || ProfileInfo::IsBattleTutorial();
    return wanted && !HelicopterControllerWeaponsWindowOnScreen() && ReadyWeapon(ShellType::IRCM) != nullptr;
}

float HelicopterController::MaxAimDistance() const {
    return UpwardLink<FlightServices>::Get().RadarVisibleDistance() * AIM_DISTANCE_RATIO;
}

// bestSqrDistance is both limit and result, so calling this over several vehicles with one
// variable leaves the nearest. Starting from 10000, a vehicle 60 units away passes and lowers it
// to 3600; one at 80 units (6400) is then refused.
bool HelicopterController::TargetCanBeCaptured(VehicleController* vehicle, float& bestSqrDistance) {
    if (vehicle == nullptr || vehicle == this || !vehicle->IsAvailable()) return false;
    const engine::Vector3 toTarget = vehicle->transform()->position() - transform()->position();
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance > bestSqrDistance) return false;
    const engine::Transform* point = ShotPoint();
    const engine::Vector3 forward = point != nullptr ? point->forward() : transform()->forward();
    // Both vectors have length 1, so the dot product is the cosine of the angle between them, and
    // a smaller value means a target further off the nose. With a limit of 0.9, a target at 0.8 is
    // refused.
    if (engine::Vector3::Dot(forward, toTarget.normalized()) < minAimAngleCos) return false;
    // Written only once the angle has passed too; otherwise a near vehicle outside the cone would
    // shut out a farther one inside it.
    bestSqrDistance = sqrDistance;
    return true;
}

void HelicopterController::Aiming() {
    // A falling helicopter drops its target, so neither aimed shots nor missiles can use it.
    if (IsCrashing()) {
        ResetGunsight();
        return;
    }
    AimAtCapturable(sqrMaxAimDistance);
}

bool HelicopterController::PrimaryFire() {
    if (!PrimaryShot::Register(*this) || shootEffectPoints.empty()) return false;
    // The index is shared with DoSecondaryFireAsync and kept between shots, so it is checked
    // against the current list before use.
    if (currentShotPointIndex >= static_cast<std::int32_t>(shootEffectPoints.size())) currentShotPointIndex = 0;
    engine::Transform* muzzle = shootEffectPoints[static_cast<std::size_t>(currentShotPointIndex)];
    // Muzzles take turns: with three of them the order is 0, 1, 2, 0. The step comes before the
    // null check, so an empty entry costs one shot and doesn't block the next.
    currentShotPointIndex = (currentShotPointIndex + 1) % static_cast<std::int32_t>(shootEffectPoints.size());
    if (muzzle == nullptr) return false;
    // Copies fire straight along the muzzle; the random deviation below is drawn by the owner
    // alone.
    if (!IsMine()) {
        DoPrimaryFireAsync(muzzle, muzzle->rotation());
        return true;
    }
    const engine::Vector3 euler = muzzle->rotation().eulerAngles();
    const engine::Quaternion spread = engine::Quaternion::Euler(euler.x + Spread(), euler.y + Spread(), euler.z + Spread());
    const VehicleController* aimed = aimPointInfo.target;
    // Without a target the shot leaves in the muzzle's direction with a random deviation. With
    // one, the muzzle's own direction is replaced by a line to the aim point.
    if (!TargetAimed() || aimed == nullptr) {
        DoPrimaryFireAsync(muzzle, spread);
        return true;
    }
    engine::Vector3 e;
    const std::vector<engine::Ref<render::Renderer>>& parts = aimed->Renderers();
    // The scatter grows with the size of the target's first renderer. If the scaled x extent is
    // 1.5, the point moves by -1.5 to 1.5 along x, and likewise on the other axes.
    if (!parts.empty() && parts.front()) e = parts.front()->bounds().extents * AIM_EXTENTS_RATIO;
    const engine::Vector3 point = aimPointInfo.point + engine::Vector3{engine::Random::Range(-e.x, e.x),
                                                                       engine::Random::Range(-e.y, e.y),
                                                                       engine::Random::Range(-e.z, e.z)};
    DoPrimaryFireAsync(muzzle, engine::Quaternion::LookRotation(point - muzzle->position(), muzzle->up()));
    return true;
}

engine::Task<> HelicopterController::DoPrimaryFireAsync(engine::Transform* muzzle, engine::Quaternion rotation) {
    // The helicopter or the muzzle may be destroyed while the shell is being taken, so both are
    // held as references that are tested again after the wait.
    const engine::Ref<HelicopterController> self(this);
    const engine::Ref<engine::Transform> from(muzzle);
    if (primaryShellInfo == nullptr) co_return;
    const ShellFacts facts = UpwardLink<VehicleWeaponServices>::Get().Facts(*primaryShellInfo);
    const engine::Task<Shell*> taking = TakeShell(facts.shellPrefabName, muzzle->position(), rotation);
    co_await taking;
    Shell* shell = taking.Result();
    if (!self || !from || shell == nullptr) co_return;
    ShowShot(from->position(), from->rotation(), from.Get(), facts.continuousFire);
    // currentVictimId is read after the wait, so a burst event that arrives meanwhile decides the
    // victim.
    UpwardLink<VehicleShellServices>::Get().Activate(*shell, *this, std::fabs(CurrentSpeed()),
                                                     data != nullptr ? data->attack : 0, hitMask, currentVictimId,
                                                     ShellType::Usual);
    audio::AudioSource* loop = shootingAudio.Get();
    // Started only when silent, so rapid shots keep one continuous loop;
    // StopShootingLoopWhenReleased ends it.
    if (IsMain() && loop != nullptr && !loop->isPlaying()) loop->Play();
}

// Changes no state here: burst and currentVictimId are set in OnStartBurstAimedFire when the event
// arrives. StopBurst works the same way with its own handler.
void HelicopterController::StartBurst() {
    if (data == nullptr || primaryShellInfo == nullptr) return;
    const auto type = static_cast<std::int32_t>(UpwardLink<VehicleWeaponServices>::Get().Facts(*primaryShellInfo).type);
    EventInfo_III started(data->playerId, type, TargetId());
    Dispatcher::Send(EventId::StartBurstAimedFire, &started, Dispatcher::EventTargetType::ToAll);
}

void HelicopterController::StopBurst() {
    if (data == nullptr || primaryShellInfo == nullptr) return;
    const auto type = static_cast<std::int32_t>(UpwardLink<VehicleWeaponServices>::Get().Facts(*primaryShellInfo).type);
    EventInfo_III stopped(data->playerId, type, TargetId());
    Dispatcher::Send(EventId::StopBurstAimedFire, &stopped, Dispatcher::EventTargetType::ToAll);
}

// Common gate of both burst handlers. Events for other players are ignored silently, as every
// helicopter receives them; an unknown shell type from an accepted sender is logged. The type is
// checked before the start handler casts it to ShellType.
bool HelicopterController::AimedBurstCounts(const EventInfo_III* burstEvent, std::string_view what) const {
    if (burstEvent == nullptr || data == nullptr || burstEvent->int1 != data->playerId) return false;
    if (!VehicleSenderCheck::FromOwnerOrMaster(*this, Dispatcher::CurrentSender(), what)) return false;
    if (VehicleSenderCheck::KnownShellType(burstEvent->int2)) return true;
    engine::Debug::LogWarning(
        fmt::format("[HelicopterController] {0} dropped: unknown shell type {1}", what, burstEvent->int2));
    return false;
}

void HelicopterController::OnStartBurstAimedFire(EventId /*id*/, EventInfo* info) {
    const auto* started = dynamic_cast<const EventInfo_III*>(info);
    if (!AimedBurstCounts(started, "an aimed burst start (502)")) return;
    burst = true;
    // DoPrimaryFireAsync hands this victim to each shell of the burst.
    currentVictimId = started->int3;
    const auto type = static_cast<ShellType>(started->int2);
    VehicleWeaponServices& weapons = UpwardLink<VehicleWeaponServices>::Get();
    // Only the owner switches its shell, and only when the type differs. If the lookup finds
    // nothing, the present shell stays.
    if (IsMine() && (primaryShellInfo == nullptr || weapons.Facts(*primaryShellInfo).type != type)) {
        if (auto replaced = weapons.ShellInfoForType(type)) primaryShellInfo = std::move(replaced);
    }
}

void HelicopterController::OnStopBurstAimedFire(EventId /*id*/, EventInfo* info) {
    const auto* stopped = dynamic_cast<const EventInfo_III*>(info);
    if (!AimedBurstCounts(stopped, "an aimed burst stop (503)")) return;
    burst = false;
    currentVictimId = stopped->int3;
}

// Only announces the launch; the shot itself happens in OnSecondaryWeaponUsed. A missile needs an
// aimed target, while flares may go without one and then carry a zero vector as aim point.
void HelicopterController::UseSecondaryWeapon(ShellType type) {
    if (ReadyWeapon(type) == nullptr) return;
    const bool aimed = TargetAimed();
    if (!aimed && type == ShellType::Missile_SACLOS) return;
    EventInfo_IIIV used(data != nullptr ? data->playerId : 0, static_cast<std::int32_t>(type), TargetId(),
                        aimed ? AimPointLocalToTarget() : engine::Vector3::zero());
    Dispatcher::Send(EventId::SecondaryWeaponUsed, &used, Dispatcher::EventTargetType::ToAll);
}

void HelicopterController::OnSecondaryWeaponUsed(EventId /*id*/, EventInfo* info) {
    const auto* used = dynamic_cast<const EventInfo_IIIV*>(info);
    if (used == nullptr || data == nullptr || used->int1 != data->playerId) return;
    if (!VehicleSenderCheck::FromOwnerOrMaster(*this, Dispatcher::CurrentSender(), "a launch (600)")) return;
    const bool knownKind = used->int2 == static_cast<std::int32_t>(ShellType::Missile_SACLOS) ||
                           used->int2 == static_cast<std::int32_t>(ShellType::IRCM);
    // -1 stands for no target; any other id must belong to a vehicle in the battle.
    const bool knownTarget = used->int3 == -1 || BattleState::allVehicles.contains(used->int3);
    if (!knownKind || !knownTarget || !VehicleSenderCheck::Finite(used->vector)) {
        engine::Debug::LogWarning(fmt::format("[HelicopterController] a launch (600) dropped: shell type {0}, target {1}",
                                              used->int2, used->int3));
        return;
    }
    const auto kind = static_cast<ShellType>(used->int2);
    // Flares never follow a target: an IRCM launch that names vehicle 7 is fired with -1.
    SecondaryFire(kind, kind == ShellType::IRCM ? -1 : used->int3, used->vector);
}

// Runs on the owner and on copies. Both register the shot and launch a shell, but the reload
// display and the local launch events belong to the owner.
void HelicopterController::SecondaryFire(ShellType shellType, std::int32_t targetId, engine::Vector3 /*aimPointLocalToTarget*/) {
    MarkActivity("fire");
    const bool controlled = IsMine();
    if (controlled) UpwardLink<VehicleHudServices>::Get().SimulateReloading(DefaultShellType());
    if (Weapon* weapon = GetWeapon(shellType)) UpwardLink<VehicleWeaponServices>::Get().RegisterShot(*weapon);
    DoSecondaryFireAsync(shellType, targetId);
    if (!controlled) return;
    if (shellType == ShellType::IRCM) Dispatcher::SendLocalEvent(EventId::IRCMLaunched);
    if (shellType == ShellType::Missile_SACLOS) Dispatcher::SendLocalEvent(EventId::SACLOSLaunched);
}

engine::Task<> HelicopterController::DoSecondaryFireAsync(ShellType shellType, std::int32_t targetId) {
    // Guards against the helicopter being destroyed during the wait for the shell.
    const engine::Ref<HelicopterController> self(this);
    engine::Transform* point = nullptr;
    if (shellType == ShellType::Missile_SACLOS) {
        if (rocketLaunchPoints.empty()) co_return;
        // The remainder keeps a stored index inside the list: 5 with four launch points gives
        // point 1, and the next launch uses 2.
        const std::size_t index = static_cast<std::size_t>(currentRocketLaunchPointIndex) % rocketLaunchPoints.size();
        currentRocketLaunchPointIndex = static_cast<std::int32_t>((index + 1) % rocketLaunchPoints.size());
        point = rocketLaunchPoints[index].Get();
    } else if (shellType == ShellType::IRCM) {
        point = ircmLaunchPoint.Get();
    } else if (!shootEffectPoints.empty()) {
        if (currentShotPointIndex >= static_cast<std::int32_t>(shootEffectPoints.size())) currentShotPointIndex = 0;
        point = shootEffectPoints[static_cast<std::size_t>(currentShotPointIndex)];
        currentShotPointIndex = (currentShotPointIndex + 1) % static_cast<std::int32_t>(shootEffectPoints.size());
    }
    if (point == nullptr) co_return;
    // Position and rotation are copied before the wait, so the launch point itself isn't touched
    // afterwards and needs no reference of its own.
    const engine::Vector3 position = point->position();
    // Any kind of shell launched with a target aimed turns toward the aim point; otherwise it
    // leaves along the launch point.
    const engine::Quaternion rotation =
        TargetAimed() ? engine::Quaternion::LookRotation(aimPointInfo.point - position, point->up()) : point->rotation();
    const engine::Task<TakenShell> taking = TakeShellOfType(shellType, position, rotation);
    co_await taking;
    Shell* shell = taking.Result().shell;
    const ShellFacts facts = taking.Result().facts;
    if (!self || shell == nullptr) co_return;
    ShowShot(position, rotation, nullptr, facts.continuousFire);
    VehicleShellServices& shells = UpwardLink<VehicleShellServices>::Get();
    shells.Activate(*shell, *this, std::fabs(CurrentSpeed()), data != nullptr ? data->rocketAttack : 0, hitMask, targetId,
                    shellType);
    if (audio::AudioClipPtr clip = shells.ShotSound(*shell)) AudioDispatcher::PlayClipAtPosition(clip, position, nullptr);
}

// Sends false as well as true, so the missile prompt is withdrawn when the target is lost or the
// weapon isn't ready.
void HelicopterController::OnTargetAimed(EventId /*id*/, EventInfo* /*info*/) {
    if (!IsMain()) return;
    EventInfo_B required(TargetAimed() && ReadyWeapon(ShellType::Missile_SACLOS) != nullptr);
    Dispatcher::Send(EventId::SACLOSLaunchRequired, &required, Dispatcher::EventTargetType::Local);
}

// Covers a reload that finishes while the target is already aimed. It can only raise the prompt;
// withdrawing it is left to OnTargetAimed.
void HelicopterController::OnSACLOSReloaded(EventId /*id*/, EventInfo* info) {
    const auto* reloaded = dynamic_cast<const EventInfo_I*>(info);
    if (reloaded == nullptr || reloaded->int1 != static_cast<std::int32_t>(ShellType::Missile_SACLOS) || !IsMain()) return;
    if (!TargetAimed() || ReadyWeapon(ShellType::Missile_SACLOS) == nullptr) return;
    EventInfo_B required(true);
    Dispatcher::Send(EventId::SACLOSLaunchRequired, &required, Dispatcher::EventTargetType::Local);
}

void HelicopterController::OnShellStateChanged(EventId /*id*/, EventInfo* info) {
    const auto* state = dynamic_cast<const EventInfo_BIIII*>(info);
    // Accepted only from sender 0, for a SACLOS missile whose int1 is this helicopter's player.
    if (state == nullptr || Dispatcher::CurrentSender() != 0 || data == nullptr ||
        state->int3 != static_cast<std::int32_t>(ShellType::Missile_SACLOS) || state->int1 != data->playerId) {
        return;
    }
    const std::int32_t shellId = state->int4;
    const bool known = threats.contains(shellId);
    const bool mine = state->int1 == BattleState::MyPlayerId();
    // Repeated states change nothing: a launch counts only for an unknown shell id and an end only
    // for a known one. Threats are recorded for every helicopter, but the prompts go out only for
    // the local player's.
    if (!known && state->bool1) {
        threats[shellId] = state->int2;
        if (!mine) return;
        EventInfo_B threat(true);
        Dispatcher::Send(EventId::MissileThreat, &threat, Dispatcher::EventTargetType::Local);
        // The threat is reported regardless, but the flare prompt needs a ready launcher.
        if (ReadyWeapon(ShellType::IRCM) == nullptr) return;
        EventInfo_B flares(true);
        Dispatcher::Send(EventId::IRCMLaunchRequired, &flares, Dispatcher::EventTargetType::Local);
    } else if (known && !state->bool1) {
        threats.erase(shellId);
        if (!mine) return;
        EventInfo_B flares(false);
        Dispatcher::Send(EventId::IRCMLaunchRequired, &flares, Dispatcher::EventTargetType::Local);
        // The warning lasts until the last missile is gone. With shells 11 and 12 in the air, the
        // end of 11 returns here and the end of 12 sends the false threat.
        if (!threats.empty()) return;
        EventInfo_B threat(false);
        Dispatcher::Send(EventId::MissileThreat, &threat, Dispatcher::EventTargetType::Local);
    }
}

// The isPlaying checks keep a second missile from restarting the tone.
void HelicopterController::OnMissileThreat(EventId /*id*/, EventInfo* info) {
    const auto* threat = dynamic_cast<const EventInfo_B*>(info);
    audio::AudioSource* source = rocketThreatAudio.Get();
    if (threat == nullptr || source == nullptr || !IsMain()) return;
    if (threat->bool1 && !source->isPlaying()) source->Play();
    if (!threat->bool1 && source->isPlaying()) source->Stop();
}

// Launching flares silences the tone while the recorded threats stay in place; a new missile can
// start it again.
void HelicopterController::OnIRCMLaunched(EventId /*id*/, EventInfo* /*info*/) {
    audio::AudioSource* source = rocketThreatAudio.Get();
    if (IsMine() && source != nullptr && source->isPlaying()) source->Stop();
}

void HelicopterController::AddAudioSources() {
    const auto loop = [this](audio::AudioClipPtr clip) -> audio::AudioSource* {
        if (clip == nullptr) return nullptr;
        audio::AudioSource* source = AddLoopSource(*gameObject(), std::move(clip), Settings::SoundVolume(), kSoundMaxDistance);
        // A blend of 0 makes the sound flat, with no panning or fading by distance.
        if (source != nullptr) source->SetSpatialBlend(0.0f);
        return source;
    };
    // Copies get no sources, so the sound methods here must cope with null. A bot has the two
    // rocket loops but no shooting loop.
    if (!IsMine()) return;
    rocketGuidanceAudio = loop(rocketGuidanceSound);
    rocketThreatAudio = loop(rocketThreatSound);
    if (!IsBot()) shootingAudio = loop(shootingSound);
}

// Release means that any condition of primary fire fails, so opening a window ends the loop as
// well. The closing sound plays only if the loop was running.
void HelicopterController::StopShootingLoopWhenReleased() {
    audio::AudioSource* loop = shootingAudio.Get();
    if (loop == nullptr || !loop->isPlaying() || IsRequirePrimaryFire()) return;
    loop->Stop();
    if (shootingEndSound != nullptr) AudioDispatcher::PlayClipAtPosition(shootingEndSound, transform()->position(), nullptr);
}

void HelicopterController::ApplyAvailability() {
    FlightController::ApplyAvailability();
    audio::AudioSource* loop = shootingAudio.Get();
    // An unavailable helicopter goes quiet at once, without the closing sound.
    if (!isAvailable && loop != nullptr && loop->isPlaying()) loop->Stop();
}
