// The base vehicle's sounds (the own engine and turret loops where the title leaves them to the
// base, the explosion), its looks (layers of its parts, camouflage and decal redraw, outline) and
// the named transforms that cameras and effects attach to.
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "src/core/event_payloads.h"
#include "src/core/layer.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/audio_source_insert.h"
#include "src/fx/audio/sound_events_item.h"
#include "src/fx/audio/sound_events_kit.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/cameras/vehicle_marker.h"
#include "src/vehicles/base/battle_camera_state.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_bodykit.h"
#include "src/vehicles/base/vehicle_controller.h"

using Kroval::Constants::Layer;

namespace {

// `Lokmara`, `Ugrastan` and `Corvell` sound their engines and turrets in their own controllers.
constexpr Game kOwnLoopTitles = static_cast<Game>(4102);
// Titles whose turret rotation events play nothing here.
constexpr Game kSilentTurretTitles = static_cast<Game>(39);
// `Lokmara` and `Ugrastan`: no turret loop volume to follow.
constexpr Game kNoLoopVolumeTitles = static_cast<Game>(6);

// Sets up a loop but does not start it; playing is left to the caller. With the Doppler level at
// zero, movement does not bend the pitch, so SetEngineNoise alone shapes it for the engine.
audio::AudioSource* AddLoop(engine::GameObject& object, audio::AudioClipPtr clip, float volume, float maxDistance) {
    auto* source = object.AddComponent<audio::AudioSource>();
    source->SetClip(std::move(clip));
    source->SetLoop(true);
    source->SetRolloffMode(audio::AudioRolloffMode::Linear);
    source->SetMaxDistance(maxDistance);
    source->SetDopplerLevel(0.0f);
    source->SetVolume(volume);
    return source;
}

}  // namespace

// A type without a source is passed over silently, so callers need not know which sounds the
// collection provided.
void VehicleController::AudioSourcesPlay(SoundsCollectionEnum type, bool /*checkIsPlaying*/) {
    const auto found = audioSources.find(type);
    if (found != audioSources.end() && found->second != nullptr) found->second->Play();
}

void VehicleController::AudioSourcesStop(SoundsCollectionEnum type, bool /*checkIsPlaying*/) {
    const auto found = audioSources.find(type);
    if (found != audioSources.end() && found->second != nullptr) found->second->Stop();
}

// Builds one source for each static item of the sound collection, under a child object at the
// vehicle's origin, and files it by sound type. It relies on `soundsCD` and on the object type in
// `vehicleSettings` being filled in beforehand.
void VehicleController::CreateStaticSoundSources() {
    audioSources.clear();
    engine::Transform* audioRoot = engine::GameObject::Create("Audio")->transform();
    audioRoot->SetParent(transform(), false);
    audioRoot->SetLocalPosition({});
    audioRoot->SetLocalRotation(engine::Quaternion::identity());
    const Kroval::ObjectEnum objectType = vehicleSettings.objectType;
    for (const SoundsCollectionItem& item : soundsCD->soundsCollectionItemArray) {
        if (!item.IsStaticSource()) continue;
        SoundEventsKit kit = soundsCD->Kit(item.SoundType());
        const SoundEventsItem* event = kit.Auto(SoundEventsEnum::Default, objectType, 0.0f).First();
        // An item with no default event for this object type is left out, and its sound type then
        // stays silent.
        if (event == nullptr) continue;
        std::shared_ptr<AudioSourceInsert> insert =
            AudioSourceInsert::CreateAudioSourceSEI(0, true, audioRoot, *event, nullptr);
        audio::AudioSource* source = insert != nullptr ? insert->source.Get() : nullptr;
        if (source == nullptr) continue;
        source->transform()->SetLocalPosition({});
        source->transform()->SetLocalRotation(engine::Quaternion::identity());
        source->SetClip(event->Clip());
        // The entry has to be stored before the call below, which looks the source up in this map.
        // If two items share a sound type, the later one takes the entry.
        audioSources[item.SoundType()] = insert;
        if (source->loop()) AudioSourcesPlay(item.SoundType(), false);
    }
}

// Only the local player's vehicle gets this loop, and only in titles that do not build their own.
void VehicleController::SetEngineAudio() {
    if (!IsMain() || GameData::IsGame(kOwnLoopTitles)) return;
    // Half the sound setting and a pitch of 1 are the values SetEngineNoise gives for 0, so the
    // first update at rest causes no jump.
    audio::AudioSource* source = AddLoop(*gameObject(), engineSound, Settings::SoundVolume() * 0.5f, DEFAULT_SOUND_DISTANCE);
    source->SetPitch(1.0f);
    engineAudio = source;
}

// The loop stays stopped until OnStartTurretRotation. Its factor of 0.55 is repeated in
// OnBattleSettingsSubmited, and the two must stay equal or the loudness would shift when settings
// are submitted.
void VehicleController::SetTurretAudio() {
    if (!IsMain() || turretRotationSound == nullptr || GameData::IsGame(kOwnLoopTitles)) return;
    turretAudio = AddLoop(*gameObject(), turretRotationSound, Settings::SoundVolume() * 0.55f, 25.0f);
}

// Gives other code the same loop setup as the base. The source is only returned; to have the base
// drive it, hand it to SetEngineAudioSource or SetTurretAudioSource.
audio::AudioSource* VehicleController::AddLoopSource(engine::GameObject& object, audio::AudioClipPtr clip, float volume,
                                                     float maxDistance) {
    return AddLoop(object, std::move(clip), volume, maxDistance);
}

// From here on SetEngineNoise controls the pitch and volume of this source.
void VehicleController::SetEngineAudioSource(audio::AudioSource* source) { engineAudio = source; }

// The source set here is the one that the rotation events start and stop and that follows the
// sound setting.
void VehicleController::SetTurretAudioSource(audio::AudioSource* source) { turretAudio = source; }

audio::AudioSource* VehicleController::EngineAudio() const { return engineAudio.Get(); }

audio::AudioSource* VehicleController::TurretAudio() const { return turretAudio.Get(); }

// Maps a load from 0 to 1 onto the engine loop; values outside are clamped. At 0.4 the pitch is
// 1.06 and the volume 0.7 of the sound setting. The setting is read on each call, so a change to
// it reaches the engine with the next update.
void VehicleController::SetEngineNoise(float t) {
    audio::AudioSource* source = engineAudio.Get();
    if (IsBot() || source == nullptr) return;
    t = engine::Mathf::Clamp01(t);
    source->SetPitch(1.0f + 0.15f * t);
    source->SetVolume(Settings::SoundVolume() * (0.5f + 0.5f * t));
}

// The event carries a player id, and only the local player's own vehicle reacts to its own. A
// missing payload or one of another type fails the cast and is ignored.
void VehicleController::OnStartTurretRotation(EventId /*id*/, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_I*>(info);
    if (GameData::IsGame(kSilentTurretTitles) || payload == nullptr || data == nullptr) return;
    audio::AudioSource* loop = turretAudio.Get();
    // A loop already sounding is left alone, because Play would start the clip from the beginning
    // again.
    if (payload->int1 == data->playerId && IsMain() && loop != nullptr && !loop->isPlaying()) loop->Play();
}

void VehicleController::OnStopTurretRotation(EventId /*id*/, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_I*>(info);
    if (GameData::IsGame(kSilentTurretTitles) || payload == nullptr || data == nullptr) return;
    audio::AudioSource* loop = turretAudio.Get();
    if (payload->int1 == data->playerId && IsMain() && loop != nullptr && loop->isPlaying()) loop->Stop();
}

// The turret loop has no regular volume update like the engine's, so a new sound setting has to be
// written to it here.
void VehicleController::OnBattleSettingsSubmited(EventId /*id*/, EventInfo* /*info*/) {
    if (GameData::IsGame(kNoLoopVolumeTitles)) return;
    if (audio::AudioSource* loop = turretAudio.Get(); IsMain() && loop != nullptr) {
        loop->SetVolume(Settings::SoundVolume() * 0.55f);
    }
}

// For the local player's vehicle the sound is placed at the battle camera, so its distance to the
// wreck does not matter. Other vehicles, or a battle without that camera, sound from the vehicle
// itself.
void VehicleController::PlayExplosionSound() {
    if (explosionSound == nullptr) return;
    engine::Transform* camera = UpwardLink<BattleCameraState>::Get().CameraTransform();
    if (IsMain() && camera != nullptr) {
        AudioDispatcher::PlayClipAtPosition(explosionSound, camera->position(), camera);
    } else {
        AudioDispatcher::PlayClipAtPosition(explosionSound, transform()->position(), transform());
    }
}

// The effect is turned to face the main camera from the vehicle's position; with no main camera
// there is no direction to turn to, and nothing is shown.
void VehicleController::PlayExplosionEffect() {
    const render::Camera* camera = render::Camera::main();
    if (explosionEffect == nullptr || camera == nullptr) return;
    const engine::Vector3 position = transform()->position();
    const engine::Vector3 towardsCamera = (camera->transform()->position() - position).normalized();
    EffectPoolDispatcher::GetFromPool(explosionEffect, position, engine::Quaternion::LookRotation(towardsCamera), false,
                                      nullptr, false);
}

// The whole vehicle is switched first and the special parts afterwards. In the reverse order the
// general pass would overwrite the layers of bumper and crit zones.
void VehicleController::SetLayerForObjectAndChildrens(std::int32_t layer) {
    SetLayerForObjectAndChildrens(*gameObject(), layer);
    const std::int32_t parallel = engine::LayerMask::NameToLayer(Layer::PARALLEL_WORLD);
    if (engine::GameObject* bumper = Bumper()) {
        // These parts do not take the `layer` argument: they follow `isAvailable` alone and move
        // to the parallel world while the vehicle is unavailable.
        bumper->SetLayer(isAvailable ? engine::LayerMask::NameToLayer(Layer::TANK_BUMPER) : parallel);
    }
    if (engine::GameObject* critZones = CritZones(); critZones != nullptr && GameData::IsGame(Game::Ugrastan)) {
        critZones->SetLayer(isAvailable ? engine::LayerMask::NameToLayer(Layer::CRIT_ZONE) : parallel);
    }
}

// A pattern id of 0 means no camouflage; decal ids follow the same rule below.
bool VehicleController::HasCamouflage() const { return data != nullptr && data->patternId != 0; }

bool VehicleController::HasSticker() const { return data != nullptr && data->decalId != 0; }

// Reacts only to the event for this vehicle's player. The default materials are refreshed first,
// and decal and camouflage are then drawn again over them; refreshing last would work against what
// was just drawn.
void VehicleController::OnBattleVehicleMaterialsChanged(EventId /*id*/, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_I*>(info);
    if (payload == nullptr || data == nullptr || payload->int1 != data->playerId || bodykitController == nullptr) return;
    bodykitController->RefreshDefaultMaterials();
    if (HasSticker()) bodykitController->DrawDecal(data->decalId);
    if (HasCamouflage()) bodykitController->DrawCamouflage(data->patternId);
}

void VehicleController::OnBattleStickerDrawn(EventId /*id*/, EventInfo* /*info*/) { RefreshRenderers(); }

// Rebuilds the cached list from scratch, inactive children included, so parts that are hidden now
// are covered once they are shown.
void VehicleController::RefreshRenderers() {
    renderers.clear();
    for (render::Renderer* renderer : gameObject()->GetComponentsInChildren<render::Renderer>(true)) {
        renderers.emplace_back(renderer);
    }
}

// A vehicle whose marker is absent counts as unmarked, and setting the mark on it does nothing.
bool VehicleController::IsMarked() const { return vehicleMarker && vehicleMarker->IsMarked(); }

void VehicleController::SetIsMarked(bool value) {
    if (VehicleMarker* marker = vehicleMarker.Get()) marker->SetMarked(value);
}

// Looks for "Body", then for "Mesh", and remembers the first hit. A failed search is not
// remembered, so the next call tries again and a part attached later is still found.
engine::Transform* VehicleController::Body() {
    if (body == nullptr) body = transform()->Find("Body");
    if (body == nullptr) body = transform()->Find("Mesh");
    return body;
}

// Without a "Mesh_Body" child the result of Body() is stored instead, and a "Mesh_Body" added
// after that is no longer looked for.
engine::Transform* VehicleController::BodyMeshTransform() {
    if (bodyMeshTransform == nullptr) bodyMeshTransform = transform()->Find("Mesh_Body");
    if (bodyMeshTransform == nullptr) bodyMeshTransform = Body();
    return bodyMeshTransform;
}

// Stays null while the turret is missing; the search is repeated on each call until the turret has
// a "ForCamera" child.
engine::Transform* VehicleController::ForCam() {
    if (forCam == nullptr && Turret() != nullptr) forCam = Turret()->Find("ForCamera");
    return forCam;
}
