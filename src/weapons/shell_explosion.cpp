// The end of a shell's flight: its hit sound and effect, then back to the pool.
#include "src/weapons/shell.h"

#include <array>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "src/data/game_data.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/audio_player_3d.h"
#include "src/fx/audio/sound_events_kit.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/scenery/prefabs_collection_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/saclos_missile.h"

namespace {

constexpr const char* kShellExplosionWaterLayer = "Water";

// The result is a reference into the shell's own list or field, so it holds only while those stay
// unchanged. An empty list falls back to `single`, which may itself be null. The index relies on
// `Range` leaving out its upper bound: with three clips, `Range(0, 3)` has to give 0, 1 or 2.
const audio::AudioClipPtr& OneOf(const std::vector<audio::AudioClipPtr>& clips, const audio::AudioClipPtr& single) {
    if (clips.empty()) return single;
    return clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

bool OnWater(const physics::Collider* collider) {
    return collider != nullptr && collider->gameObject()->layer() == engine::LayerMask::NameToLayer(kShellExplosionWaterLayer);
}

// Without a main camera the distance is 0, so the sound kit is asked as if the hit were right at
// the viewer.
float DistanceToMainCamera(engine::Vector3 position) {
    const render::Camera* camera = render::Camera::main();
    return camera != nullptr ? engine::Vector3::Distance(camera->transform()->position(), position) : 0.0f;
}

}  // namespace

audio::AudioClipPtr Shell::ShotSound() const { return OneOf(shotSounds, shotSound); }

audio::AudioClipPtr Shell::BlowSound() const { return OneOf(blowSounds, blowSound); }

// The cast also matches classes derived from `SACLOSMissile`, so in the aircraft title these
// projectiles take the unattached effect of `PlayEffect` even on a vehicle hit.
bool Shell::UseEffectMover() const {
    return GameData::IsGame(Game::Aircrafts) && dynamic_cast<const SACLOSMissile*>(this) == nullptr;
}

// Reads position, normal and collider from `hit`, so the sweep must have recorded its contact
// before this call. The effect is turned to face along the surface normal. `Disactivate` comes
// last because it puts the shell into its pool, while the sound and the effect still need the
// shell's fields.
void Shell::Explosion(bool hitsVehicle, VehicleController* victim) {
    PlayBlowSound(hit.point, hit.collider);
    PlayEffect(hitsVehicle, hit.point, engine::Quaternion::LookRotation(hit.normal), victim);
    Disactivate();
}

void Shell::Explosion(engine::Vector3 position, bool hitsVehicle, VehicleController* victim) {
    isExploded = true;
    PlayBlowSoundAtPoint(position);
    // A bare point brings no surface normal, hence the identity rotation.
    PlayEffect(hitsVehicle, position, engine::Quaternion::identity(), victim);
    Disactivate();
}

void Shell::PlayBlowSound(engine::Vector3 position, const physics::Collider* hitCollider) {
    if (soundsCD == nullptr) {
        if (const audio::AudioClipPtr& clip = OneOf(blowSounds, blowSound)) {
            AudioDispatcher::PlayClipAtPosition(clip, position, nullptr);
        }
        return;
    }
    // The general hit sound is listed first and the one for the surface second; a missing collider
    // counts as terrain here. When `Try` fails, the shell ends silently.
    const std::array<SoundsCollectionEnum, 2> kinds{
        SoundsCollectionEnum::Hit, OnWater(hitCollider) ? SoundsCollectionEnum::HitWater : SoundsCollectionEnum::HitTerrain};
    SoundsCollectionEnum found = SoundsCollectionEnum::None;
    if (!soundsCD->Try(found, kinds)) return;
    AudioPlayer3d player = AudioDispatcher::Player3d(position);
    SoundEventsKit kit = soundsCD->Kit(found);
    player.Play(kit.Auto(SoundEventsEnum::Default, Kroval::ObjectEnum::Unknown, DistanceToMainCamera(position)),
                engine::Time::time());
}

void Shell::PlayBlowSoundAtPoint(engine::Vector3 position) {
    if (soundsCD == nullptr) {
        if (const audio::AudioClipPtr& clip = OneOf(blowSounds, blowSound)) {
            AudioDispatcher::PlayClipAtPosition(clip, position, nullptr);
        }
        return;
    }
    AudioPlayer3d player = AudioDispatcher::Player3d(position);
    SoundEventsKit kit = soundsCD->Kit(SoundsCollectionEnum::Hit);
    player.Play(kit.Auto(SoundEventsEnum::Default, Kroval::ObjectEnum::Unknown, 0.0f), engine::Time::time());
    // The same kit is pointed at the vehicle sound and reset, then played through the same player,
    // so a hit shown at a point asks for two sounds: the general one and the vehicle one. Both use
    // distance 0, unlike the contact version, which measures from the camera.
    kit.Replace(SoundsCollectionEnum::HitVehicle).Reset();
    player.Play(kit.Auto(SoundEventsEnum::Default, Kroval::ObjectEnum::Unknown, 0.0f), engine::Time::time());
}

void Shell::PlayEffect(bool hitsVehicle, engine::Vector3 position, engine::Quaternion rotation,
                       VehicleController* victim) {
    if (hitsVehicle && UseEffectMover()) {
        const std::shared_ptr<engine::ObjectTemplate> effect =
            prefabsCD != nullptr ? (*prefabsCD)[PrefabsCollectionEnum::Hit] : hitPrefab;
        // With no victim given, the effect stays where it was placed.
        engine::Transform* follow = victim != nullptr ? victim->Body() : nullptr;
        EffectPoolDispatcher::GetFromPool(effect, position, rotation, true, follow, false);
        return;
    }
    std::shared_ptr<engine::ObjectTemplate> effect = terrainHitPrefab;
    if (prefabsCD != nullptr) {
        // A hit shown at a point on a vehicle has no contact but is no splash.
        const bool water = OnWater(hit.collider) || (hit.collider == nullptr && !hitsVehicle);
        // The collider comes from `hit` even when the caller passed its own position. For example,
        // no collider and `hitsVehicle` false gives the water explosion, while no collider and
        // `hitsVehicle` true gives the ordinary one.
        effect = (*prefabsCD)[water ? PrefabsCollectionEnum::WaterExplosion : PrefabsCollectionEnum::Explosion];
    }
    EffectPoolDispatcher::GetFromPool(effect, position, rotation, false, nullptr, false);
}
