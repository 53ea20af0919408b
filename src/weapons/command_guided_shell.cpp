/*
 * Flies a shell that steers towards a chosen vehicle and warns of its approach. `Activate` resets
 * the flight and fixes the launch distance, `Move` advances one step and reports when the target
 * is near, and `EndFlight` explodes the shell and ends the alarm. The target may vanish during the
 * flight, so its last known position is kept for steering. Speed and interception chance come from
 * the server record.
 */
#include "src/weapons/command_guided_shell.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/data/records/non_consumable_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/flare_vy.h"
#include "src/weapons/guidance.h"
#include "src/weapons/item_damage.h"

KR_DERIVED_COMPONENT(CommandGuidedShell, Shell, KR_FIELD(rotationMinSpeed), KR_FIELD(rotationMaxSpeed),
                     KR_FIELD(accelerationDistance));

void CommandGuidedShell::Activate(VehicleController& owner, std::int32_t damage, std::int32_t /*mask*/,
                                  std::int32_t victim, ShellType type) {
    ownerId = owner.data != nullptr ? owner.data->playerId : 0;
    SetDamage(damage);
    shellType = type;
    victimId = victim;
    // The owner's own layer is taken out, so the shell's hit tests do not stop at the vehicle that
    // fired it.
    hitMask = MiscTools::ExcludeLayerFromMask(owner.HitMask(), owner.OwnLayer());
    const auto registered = BattleState::allVehicles.find(victim);
    target = registered != BattleState::allVehicles.end() ? registered->second : nullptr;
    const std::shared_ptr<NonConsumableInfo> record = GameData::Find(GameData::nonConsumableInfos, SERVER_RECORD);
    if (record == nullptr) engine::Debug::LogError("[SACLOSMissile] the server data has no guided-missile record");
    // Without the record the shell still flies, but at the owner's speed alone and with an
    // interception chance of 0.
    serverFlightSpeed = record != nullptr ? record->flightSpeed : 0.0f;
    serverInterception = record != nullptr ? record->interceptionProbability : 0.0f;
    isLockedTargetAvailability = false;
    initialPosition = transform()->position();
    // Needs `initialPosition` set first, because a missing target makes it explode the shell on
    // the spot; the return below then skips the launch.
    SetTargetPosition();
    if (!target) return;
    isExploded = false;
    gameObject()->SetActive(true);
    if (IsLocal() && !BotOwns()) {
        EventInfo_I shot(static_cast<std::int32_t>(shellType));
        Dispatcher::SendLocalEvent(EventId::MyTankShots, &shot);
    }
}

void CommandGuidedShell::Disactivate() {
    // Cleared so that the next activation of this object does not aim at a spot chosen for an
    // earlier target.
    aimPointLocalToTarget = engine::Vector3::zero();
    Shell::Disactivate();
}

engine::Transform* CommandGuidedShell::AimFrame(VehicleController& aimed) const { return aimed.transform(); }

engine::Vector3 CommandGuidedShell::TargetPosition() {
    // The aim point is kept in the target's own frame, so it moves and turns with the vehicle.
    // Once the target is gone, the last computed position is returned unchanged.
    if (target) lastTargetPosition = AimFrame(*target)->TransformPoint(aimPointLocalToTarget);
    return lastTargetPosition;
}

void CommandGuidedShell::SetTargetPosition() {
    if (!target) {
        engine::Debug::LogError("Cannot guide missile. Target is null!");
        Explosion(transform()->position(), false, nullptr);
        return;
    }
    initialTargetPosition = TargetPosition();
}

bool CommandGuidedShell::Move() {
    engine::Transform& self = *transform();
    Guidance::Step step;
    step.aim = TargetPosition();
    const float distance = engine::Vector3::Distance(self.position(), step.aim);
    // The flag limits the alarm to one event per flight, although this method runs for each step;
    // `EndAlarm` clears it.
    if (!isSendEventSaclosLaunched && !IsMain()) {
        EventInfo_IB alarm(victimId, true);
        Dispatcher::SendLocalEvent(EventId::SACLOSLaunched, &alarm);
        isSendEventSaclosLaunched = true;
    }
    flightProgress = Guidance::Progress(flightDistance, distance);
    // Blends linearly between the two rates: from 20 to 100 at a progress of 0.25 the shell turns
    // at 40.
    step.turnRate = rotationMinSpeed + (rotationMaxSpeed - rotationMinSpeed) * flightProgress;
    step.launchDistance = engine::Vector3::Distance(initialPosition, initialTargetPosition);
    if (!isLockedTargetAvailability) targetIsAvailable = target && target->IsAvailable();
    // A target seen unavailable once is never steered at again in this flight.
    if (!targetIsAvailable) isLockedTargetAvailability = true;
    step.targetAvailable = targetIsAvailable;
    step.accelerationDistance = accelerationDistance;
    step.speed = OwnerSpeed() + serverFlightSpeed;
    step.correctOvershoot = true;
    // The step is given the distance flown before it, and its own length is added afterwards.
    flightDistance += Guidance::Move(self, step, flightDistance, engine::Time::deltaTime());
    // `distance` was measured before the move, so a shell that comes within range during this step
    // is reported on the next call.
    return distance < TOO_CLOSE_DISTANCE;
}

void CommandGuidedShell::SendDamage() {
    // Limited to the client where the shell is local, so that copies of it elsewhere do not send
    // the same damage again.
    if (!IsLocal() || !target) return;
    ItemDamage::Send(*target, target->CalcDamage(Damage(), false), ownerId, shellType);
}

void CommandGuidedShell::EndFlight(bool hitsVehicle) {
    Explosion(transform()->position(), hitsVehicle, target.Get());
    EndAlarm();
}

void CommandGuidedShell::EndAlarm() {
    isSendEventSaclosLaunched = false;
    EventInfo_IB alarm(victimId, false);
    Dispatcher::SendLocalEvent(EventId::SACLOSLaunched, &alarm);
}

bool CommandGuidedShell::RollInterception(std::span<FlareVY* const> entries, bool logged) const {
    const FlareVY::Roll roll = FlareVY::RollInterception(entries, serverInterception);
    if (logged) {
        engine::Debug::LogError("FLARE CONTACT!!");
        engine::Debug::LogError(fmt::format("SACLOSMissile:  1 / FlareVY: {}", roll.p));
        if (roll.r >= 0) {
            // The random value is scaled for the log only: an `r` of 37 shows as 0.37, beside a
            // chance such as 0.5 * 0.6 = 0.3. A negative `r` is not logged.
            engine::Debug::LogError(fmt::format("interceptionProbability: {} / randomValue: {}",
                                                roll.p * serverInterception, static_cast<float>(roll.r) * 0.01f));
        }
    }
    return roll.intercepted;
}
