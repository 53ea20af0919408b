/*
 * Switches a tank's engine and track sounds by two remembered states, one for the engine and one
 * for hull rotation, each updated by its own event. Both handlers drive the same two track
 * sources, so each reads the other's state before starting or fading them. The join event must
 * come first: it makes the sources and sets isAudioSourcesSet, and until then the state handlers
 * drop their events without storing them. Update then bends only the pitch of the tracks.
 */
#include "src/fx/audio/sound_controller_tank_lk.h"

#include <cmath>
#include <utility>

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/fx_vehicle_clips.h"

KR_COMPONENT(SoundControllerTankLK);

// Subscribed when it wakes, unsubscribed when it ends.
const std::pair<EventId, SoundControllerTankLK::Handler> SoundControllerTankLK::kHandlers[] = {
    {EventId::TankJoinedBattle, &SoundControllerTankLK::OnTankJoinedBattle},
    {EventId::EngineStateChanged, &SoundControllerTankLK::OnEngineStateChanged},
    {EventId::VehicleRotationStateChanged, &SoundControllerTankLK::OnRotationStateChanged},
    {EventId::WeaponReloaded, &SoundControllerTankLK::OnWeaponReloaded},
    {EventId::StartTurretRotation, &SoundControllerTankLK::OnTurretRotation},
    {EventId::StopTurretRotation, &SoundControllerTankLK::OnTurretRotation},
    {EventId::TankKilled, &SoundControllerTankLK::OnTankKilled},
    {EventId::SettingsSubmited, &SoundControllerTankLK::OnVolumeChanged},
    {EventId::BattleSettingsSubmited, &SoundControllerTankLK::OnVolumeChanged},
    {EventId::SoundVolumeChanged, &SoundControllerTankLK::OnVolumeChanged},
};

// The controller is looked up before subscribing, so a handler finds it in place from its first
// event.
void SoundControllerTankLK::Awake() {
    tankController = GetComponent<FxVehicle>();
    for (const auto& [id, handler] : kHandlers) Dispatcher::Subscribe(id, {this, handler}, Dispatcher::NORMAL_PRIORITY);
}

void SoundControllerTankLK::OnDestroy() {
    // The pair must match the one given to Subscribe, since the subscription carries this object's
    // address.
    for (const auto& [id, handler] : kHandlers) Dispatcher::Unsubscribe(id, {this, handler});
}

bool SoundControllerTankLK::IsOwnMain(const EventInfo* info) const {
    return tankController != nullptr && tankController->IsNamedIn(info) && tankController->IsMain();
}

void SoundControllerTankLK::Update() {
    // isAudioSourcesSet also vouches for tankController, because it is set only after IsOwnMain
    // has found the pointer non-null.
    if (!isAudioSourcesSet || !tankController->IsMain()) return;
    // The sign is dropped, so left and right sound alike: -1 and 1 both give the maximum pitch, 0
    // the minimum.
    const float turning = engine::Mathf::Clamp01(std::abs(tankController->XAxisAcceleration()));
    const float pitch = engine::Mathf::Lerp(DYNAMIC_ENGINE_PITCH_MIN_LK, DYNAMIC_ENGINE_PITCH_MAX_LK, turning);
    caterpillarAudio->SetPitch(pitch);
    reverseAudio->SetPitch(pitch);
}

void SoundControllerTankLK::OnTankJoinedBattle(EventId, EventInfo* info) {
    // A repeated join event is ignored, which keeps a second set of sources from being made.
    if (isAudioSourcesSet || !IsOwnMain(info)) return;
    const FxVehicleClips& clips = tankController->Clips();
    idleAudio = SetAudioSource(clips.idleSound, true, IDLE_VOLUME);
    accelerationAudio = SetAudioSource(clips.accelerationSound, false, ACCELERATION_VOLUME);
    caterpillarAudio = SetAudioSource(clips.trackSound, true, CATERPILLAR_VOLUME);
    reverseAudio = SetAudioSource(clips.reverseSound, false, REVERSE_VOLUME);
    turretAudio = SetAudioSource(clips.turretRotationSound, true, TURRET_VOLUME);
    // StopAll and UpdateVolumes work from this array, so a source left out of it would miss both
    // kills and volume changes.
    audioWrappers = {idleAudio, accelerationAudio, caterpillarAudio, reverseAudio, turretAudio};
    isAudioSourcesSet = true;
}

void SoundControllerTankLK::OnEngineStateChanged(EventId, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_II*>(info);
    if (payload == nullptr || !isAudioSourcesSet || !IsOwnMain(info)) return;
    // Stored before the switch, and also for states that start nothing, because
    // OnRotationStateChanged decides by it.
    currentEngineState = static_cast<EngineState>(payload->int2);
    switch (currentEngineState) {
        case EngineState::Idle:
        case EngineState::ForwardBrake:
        case EngineState::BackwardBrake:
            // A tank turning on the spot still needs its track sound, so the tracks fade only once
            // rotation is idle too.
            if (currentRotationState == VehicleRotationState::Idle) {
                FadeOutIfPlaying(caterpillarAudio, 1.0f);
                FadeOutIfPlaying(reverseAudio, 1.0f);
            }
            if (accelerationAudio->IsPlaying() && !accelerationAudio->IsStopping()) accelerationAudio->Stop();
            PlayIfNotPlaying(idleAudio);
            break;
        case EngineState::ForwardAcceleration:
        case EngineState::BackwardAcceleration:
            if (idleAudio->IsPlaying() && !idleAudio->IsStopping()) idleAudio->Stop();
            // Fades the opposite direction's sound: backward acceleration fades caterpillarAudio,
            // forward acceleration fades reverseAudio.
            FadeOutIfPlaying(currentEngineState == EngineState::BackwardAcceleration ? caterpillarAudio : reverseAudio,
                             1.0f);
            // Stopping first makes a repeated acceleration event start the sound afresh.
            StopIfPlaying(accelerationAudio);
            accelerationAudio->Play();
            break;
        case EngineState::Movement:
        case EngineState::ReverseMovement: {
            const AudioWrapperPtr& moving =
                currentEngineState == EngineState::Movement ? caterpillarAudio : reverseAudio;
            // Tested before IsPlaying, since a fading source can still count as playing; it would
            // then be left to die away while the tank moves.
            if (moving->IsStopping()) {
                moving->Resume(2.5f);
            } else if (!moving->IsPlaying()) {
                moving->Play(5.0f);
            }
            break;
        }
        default:
            break;
    }
}

void SoundControllerTankLK::OnRotationStateChanged(EventId, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_II*>(info);
    if (payload == nullptr || !isAudioSourcesSet || !IsOwnMain(info)) return;
    currentRotationState = static_cast<VehicleRotationState>(payload->int2);
    if (currentRotationState == VehicleRotationState::Idle) {
        // In any other engine state, brakes included, the end of a turn leaves the track sounds as
        // they are.
        if (currentEngineState != EngineState::Idle) return;
        FadeOutIfPlaying(caterpillarAudio, 1.0f);
        FadeOutIfPlaying(reverseAudio, 1.0f);
        return;
    }
    if (currentRotationState != VehicleRotationState::Left && currentRotationState != VehicleRotationState::Right) {
        return;
    }
    // While the tank accelerates or moves, OnEngineStateChanged alone governs the track sounds.
    if (currentEngineState != EngineState::Idle && currentEngineState != EngineState::ForwardBrake &&
        currentEngineState != EngineState::BackwardBrake) {
        return;
    }
    if (caterpillarAudio->IsStopping()) caterpillarAudio->Resume(2.5f);
    if (reverseAudio->IsStopping()) reverseAudio->Resume(2.5f);
    // A turn on the spot starts only caterpillarAudio afresh; reverseAudio is merely picked up
    // again if it was fading.
    if (!caterpillarAudio->IsPlaying()) caterpillarAudio->Play(5.0f);
}

void SoundControllerTankLK::OnWeaponReloaded(EventId, EventInfo* info) { PlayMainGunReload(tankController, info); }

void SoundControllerTankLK::OnTurretRotation(EventId id, EventInfo* info) {
    if (!isAudioSourcesSet || !IsOwnMain(info)) return;
    if (id == EventId::StartTurretRotation) {
        PlayIfNotPlaying(turretAudio);
    } else {
        StopIfPlaying(turretAudio);
    }
}

void SoundControllerTankLK::OnTankKilled(EventId, EventInfo* info) {
    // The sources and isAudioSourcesSet are kept, so later state events can sound again without
    // another join.
    if (isAudioSourcesSet && IsOwnMain(info)) StopAll(audioWrappers);
}

void SoundControllerTankLK::OnVolumeChanged(EventId, EventInfo*) {
    if (isAudioSourcesSet && tankController->IsMain()) UpdateVolumes(audioWrappers);
}
