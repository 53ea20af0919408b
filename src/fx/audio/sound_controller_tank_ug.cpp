/*
 * Steers a tank's engine pitch on each Update and answers battle events for its turret, reload and
 * engine sounds. The engine sound belongs to a neighbouring EngineSoundControl, which may be
 * absent, so it is checked before use. The turret source is made by the join event, and its
 * pointer doubles as the sign that the tank has joined.
 */
#include "src/fx/audio/sound_controller_tank_ug.h"

#include <cmath>
#include <utility>

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "src/core/dispatcher.h"
#include "src/fx/audio/engine_sound_control.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/fx_vehicle_clips.h"

// Only the tuning values are listed; the other members are filled in at run time.
KR_COMPONENT(SoundControllerTankUG, KR_FIELD(enginePitch), KR_FIELD(idlePitch), KR_FIELD(fullAccelPitch),
             KR_FIELD(fullReversePitch), KR_FIELD(rateOfPitchChange));

// Subscribed when it wakes, unsubscribed when it ends.
const std::pair<EventId, SoundControllerTankUG::Handler> SoundControllerTankUG::kHandlers[] = {
    {EventId::TankJoinedBattle, &SoundControllerTankUG::OnTankJoinedBattle},
    {EventId::WeaponReloaded, &SoundControllerTankUG::OnWeaponReloaded},
    {EventId::StartTurretRotation, &SoundControllerTankUG::OnTurretRotation},
    {EventId::StopTurretRotation, &SoundControllerTankUG::OnTurretRotation},
    {EventId::TankKilled, &SoundControllerTankUG::OnTankKilled},
    {EventId::TankRespawned, &SoundControllerTankUG::OnTankRespawned},
    {EventId::SettingsSubmited, &SoundControllerTankUG::OnVolumeChanged},
    {EventId::BattleSettingsSubmited, &SoundControllerTankUG::OnVolumeChanged},
    {EventId::SoundVolumeChanged, &SoundControllerTankUG::OnVolumeChanged},
};

void SoundControllerTankUG::Awake() {
    tankController = GetComponent<FxVehicle>();
    engine = GetComponent<EngineSoundControl>();
    for (const auto& [id, handler] : kHandlers) Dispatcher::Subscribe(id, {this, handler}, Dispatcher::NORMAL_PRIORITY);
}

void SoundControllerTankUG::OnDestroy() {
    for (const auto& [id, handler] : kHandlers) Dispatcher::Unsubscribe(id, {this, handler});
}

// Unlike a check for the player's own tank, this leaves IsMain out, so handlers built on it answer
// for other tanks as well.
bool SoundControllerTankUG::IsThisVehicle(const EventInfo* info) const {
    return tankController != nullptr && tankController->IsNamedIn(info);
}

void SoundControllerTankUG::Update() {
    if (tankController == nullptr) return;
    SteerEnginePitch();
    if (tankController->IsMain()) PlaySuperWeaponReload();
}

void SoundControllerTankUG::SteerEnginePitch() {
    const float maxSpeed = tankController->MaxSpeed();
    // A maximum speed of zero gives a ratio of 0 instead of a division by zero.
    carSpeedQ = maxSpeed > 0.0f ? std::abs(tankController->SpeedKmH()) / maxSpeed : 0.0f;
    verticalInput = tankController->YAxisControl();
    // Used only for the aim without throttle, and computed even when there is no engine sound.
    tempEngineAudioPitch = engine::Mathf::Lerp(0.4f, 1.4f, carSpeedQ);
    const float target = enginePitch.Evaluate(carSpeedQ);
    if (engine == nullptr) return;
    float aim = target * (verticalInput > 0.0f ? fullAccelPitch : fullReversePitch);
    // Must follow the line above, which counts zero throttle as reverse. At 30 of 60 km/h the
    // ratio is 0.5 and tempEngineAudioPitch 0.9, so with the default idlePitch the aim is 0.7 *
    // 0.9 * 1.35, about 0.85.
    if (verticalInput == 0.0f) aim = idlePitch * tempEngineAudioPitch * 1.35f;
    // The pitch moves by at most rateOfPitchChange per call: with 0.12, going from 0.85 to 1.4
    // takes five calls.
    engine->SetPitch(engine::Mathf::MoveTowards(engine->Pitch(), aim, rateOfPitchChange));
}

void SoundControllerTankUG::PlaySuperWeaponReload() {
    const FxVehicleClips& clips = tankController->Clips();
    switch (tankController->TakeReloadedSuperWeapon()) {
        case SuperWeaponType::MachineGun:
            PlayAtPosition(clips.machinegunReloadingSound, RELOADING_SUPERWEAPON_VOLUME);
            break;
        case SuperWeaponType::AGS:
            PlayAtPosition(clips.agsReloadingSound, RELOADING_SUPERWEAPON_VOLUME);
            break;
        case SuperWeaponType::ATGW:
            PlayAtPosition(clips.atgwReloadingSound, RELOADING_SUPERWEAPON_VOLUME);
            break;
        case SuperWeaponType::None:
            break;
    }
}

void SoundControllerTankUG::OnTankJoinedBattle(EventId, EventInfo* info) {
    // A second join event for the same tank finds turretAudio set and makes no new source.
    if (turretAudio != nullptr || !IsThisVehicle(info)) return;
    turretAudio = SetAudioSource(tankController->Clips().turretRotationSound, true, TURRET_VOLUME);
    audioWrappers = {turretAudio};
}

void SoundControllerTankUG::OnWeaponReloaded(EventId, EventInfo* info) { PlayMainGunReload(tankController, info); }

void SoundControllerTankUG::OnTurretRotation(EventId id, EventInfo* info) {
    if (turretAudio == nullptr || !IsThisVehicle(info)) return;
    // Both turret events share this handler, so the id alone tells start from stop.
    if (id == EventId::StartTurretRotation) {
        PlayIfNotPlaying(turretAudio);
    } else {
        StopIfPlaying(turretAudio);
    }
}

void SoundControllerTankUG::OnTankKilled(EventId, EventInfo* info) {
    if (turretAudio == nullptr || !IsThisVehicle(info)) return;
    StopAll(audioWrappers);
    if (engine != nullptr) engine->Stop();
}

// Restarts only the engine that OnTankKilled stopped; the turret stays silent until its next start
// event.
void SoundControllerTankUG::OnTankRespawned(EventId, EventInfo* info) {
    if (engine != nullptr && IsThisVehicle(info)) engine->Play();
}

void SoundControllerTankUG::OnVolumeChanged(EventId, EventInfo*) {
    if (tankController != nullptr && tankController->IsMain()) UpdateVolumes(audioWrappers);
}
