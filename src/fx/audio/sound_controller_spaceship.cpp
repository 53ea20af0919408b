/*
 * Drives the engine hum, the friction loop and the collision sounds of the player's own ship. The
 * two looping sources are made when the ship joins the battle, and until then the handlers find no
 * wrappers to work on. Update ties the engine's pitch and volume to the acceleration, physics
 * contacts start and fade the friction, and the battle events stop or restart the sounds. The
 * handlers first check that the ship is the main one, since every instance subscribes.
 */
#include "src/fx/audio/sound_controller_spaceship.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/physics/collision.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/sound_events_item.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/fx_vehicle_clips.h"

KR_COMPONENT(SoundControllerSpaceship);

// Subscribed when it wakes, unsubscribed when it ends.
const std::pair<EventId, SoundControllerSpaceship::Handler> SoundControllerSpaceship::kHandlers[] = {
    {EventId::TankJoinedBattle, &SoundControllerSpaceship::OnTankJoinedBattle},
    {EventId::TankKilled, &SoundControllerSpaceship::OnTankKilled},
    {EventId::SettingsSubmited, &SoundControllerSpaceship::OnSettingsSubmitted},
    {EventId::TankRespawned, &SoundControllerSpaceship::OnTankRespawned},
    {EventId::TankAvailabilityChanged, &SoundControllerSpaceship::OnAvailabilityChanged},
};

void SoundControllerSpaceship::Awake() {
    spaceshipController = GetComponent<FxVehicle>();
    for (const auto& [id, handler] : kHandlers) Dispatcher::Subscribe(id, {this, handler}, Dispatcher::NORMAL_PRIORITY);
}

void SoundControllerSpaceship::OnDestroy() {
    // The pairs must match those given in Awake, or the dispatcher would keep a pointer to this
    // object after its end.
    for (const auto& [id, handler] : kHandlers) Dispatcher::Unsubscribe(id, {this, handler});
}

bool SoundControllerSpaceship::IsMain() const {
    return spaceshipController != nullptr && spaceshipController->IsMain();
}

bool SoundControllerSpaceship::IsOwnMain(const EventInfo* info) const {
    return IsMain() && spaceshipController->IsNamedIn(info);
}

void SoundControllerSpaceship::Update() {
    // While the ship is unavailable the engine is left alone, so a fade-out running then is not
    // overwritten by the volume set below.
    if (engineAudio == nullptr || !IsMain() || !spaceshipController->IsAvailable()) return;
    const FxVehicleClips& clips = spaceshipController->Clips();
    // Progress outside 0 to 1 is cut to that range: 1.3 gives the maximum pitch and volume, 0.5
    // the middle of both ranges.
    const float t = engine::Mathf::Clamp01(spaceshipController->AccelerationProgress());
    engineAudio->SetPitch(engine::Mathf::Lerp(clips.minEnginePitch, clips.maxEnginePitch, t));
    engineAudio->SetVolume(engine::Mathf::Lerp(clips.minEngineVolume, clips.maxEngineVolume, t));
}

void SoundControllerSpaceship::OnCollisionEnter(const physics::Collision& collision) {
    // A contact that is too slow returns before the enter time is stored, so the exit gap is
    // measured from the last hit that was hard enough.
    if (!IsMain() || collision.relativeVelocity.magnitude() < COLLISION_SENSITIVITY) return;
    lastCollisionEnterTime = engine::Time::time();
    PlayCollisionSound(true, collision.gameObject());
    if (frictionAudio == nullptr) return;
    const float fadeIn = spaceshipController->Clips().frictionFadeInSpeed;
    // A silent loop starts anew, one that is fading out is brought back without restarting its
    // clip, and one playing steadily is left as it is.
    if (!frictionAudio->IsPlaying()) {
        frictionAudio->Play(fadeIn);
    } else if (frictionAudio->IsStopping()) {
        frictionAudio->Resume(fadeIn);
    }
}

void SoundControllerSpaceship::OnCollisionExit(const physics::Collision&) {
    if (!IsMain()) return;
    lastCollisionExitTime = engine::Time::time();
    PlayCollisionSound(false, nullptr);
    FadeOutIfPlaying(frictionAudio, spaceshipController->Clips().frictionFadeOutSpeed);
}

void SoundControllerSpaceship::PlayCollisionSound(bool isEnter, const engine::GameObject* other) {
    const FxVehicleClips& clips = spaceshipController->Clips();
    audio::AudioClipPtr clip;
    if (!isEnter) {
        // After a brief bump the exit makes no sound of its own; the clip stays null and is
        // skipped below.
        if (lastCollisionExitTime - lastCollisionEnterTime > MIN_COLLISION_EXIT_SOUND_GAP) {
            clip = RandomClip(clips.defaultCollisionExitSounds);
        }
    } else if (other != nullptr &&
               MiscTools::CheckIfLayerInMask(spaceshipController->OthersLayerMask(), other->layer())) {
        clip = RandomClip(clips.shipCollisionSounds);
    } else {
        clip = RandomClip(clips.defaultCollisionEnterSounds);
    }
    // A clip that is still playing is not laid over itself when contacts follow each other
    // quickly.
    if (clip != nullptr && !AudioDispatcher::IsPlaying(clip)) PlayAtPosition(clip, COLLISION_VOLUME);
}

void SoundControllerSpaceship::OnTankJoinedBattle(EventId, EventInfo* info) {
    // A repeated join event would otherwise add a second pair of sources to the object.
    if (engineAudio != nullptr || !IsOwnMain(info)) return;
    const FxVehicleClips& clips = spaceshipController->Clips();
    engineAudio = SetAudioSource(clips.engineSound, true, ENGINE_VOLUME);
    // The friction clip is chosen once and kept for the life of this component; the source stays
    // silent until the first collision.
    frictionAudio = SetAudioSource(RandomClip(clips.frictionSounds), true, COLLISION_VOLUME);
    audioWrappers = {frictionAudio, engineAudio};
    PlayIfNotPlaying(engineAudio);
}

void SoundControllerSpaceship::OnTankKilled(EventId, EventInfo* info) {
    // Stops at once without a fade; the wrappers are kept so that a respawn can start the engine
    // again.
    if (engineAudio != nullptr && IsOwnMain(info)) StopAll(audioWrappers);
}

void SoundControllerSpaceship::OnTankRespawned(EventId, EventInfo* info) {
    if (IsOwnMain(info)) PlayIfNotPlaying(engineAudio);
}

void SoundControllerSpaceship::OnAvailabilityChanged(EventId, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_II*>(info);
    // Only a zero in the second number fades the sounds. The wrapper list is filled together with
    // the engine's wrapper, so the null test on the engine covers both entries.
    if (payload == nullptr || engineAudio == nullptr || payload->int2 != 0 || !IsOwnMain(info)) return;
    for (const AudioWrapperPtr& wrapper : audioWrappers) {
        // One unit of volume per second, so an engine at 1.0 is silent after about a second.
        if (wrapper->IsPlaying()) wrapper->Stop(1.0f);
    }
}

void SoundControllerSpaceship::OnSettingsSubmitted(EventId, EventInfo*) {
    // Before the ship has joined, the list is empty and nothing happens.
    if (IsMain()) UpdateVolumes(audioWrappers);
}
