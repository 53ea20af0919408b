// `CrashableVehicleAircraft`: the wreck of a killed aircraft. On the kill the wreck is detached and
// its animated body flies the baked crash clip, carrying the vehicle's damage smoke; the copy
// driven here follows the falling body, so the camera and the other clients do. At 70 % of the
// clip the explosion plays, its sound may start until 85 %, and at 95 % the wreck goes back, the
// local player's own aircraft then telling the battle its death animation is done. A respawn or any
// own vehicle appearing cuts it short without that notice. The crash advances in physics steps. A
// component on the aircraft's object; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/tanks/crashable_vehicle_base.h"

namespace engine {
class Animation;
}
namespace render {
class Renderer;
}
class SoundsCollectionData;

class CrashableVehicleAircraft : public CrashableVehicleBase {
public:
    static constexpr float ANIMATION_SPEED = 1.0f;
    static constexpr float ANIMATION_LENGTH = 0.95f;
    static constexpr float SOUND_LENGTH = 0.85f;
    static constexpr float EXPLOSION_DELAY = 0.7f;
    static constexpr float CAMERA_INERTION_RATIO = 1.0f;

    void Awake() override;
    void FixedUpdate() override;

    bool IsPlayingAnimation() const { return Elapsed() < ANIMATION_LENGTH * ClipLength(); }
    bool IsCanPlayingSound() const { return isCanPlayingSound && Elapsed() < SOUND_LENGTH * ClipLength(); }
    bool IsRequireExplosion() const { return !isExploded && Elapsed() >= EXPLOSION_DELAY * ClipLength(); }

    // Template settings.
    engine::Ref<engine::Animation> animation;
    engine::Ref<engine::Transform> animatedBody;
    engine::Ref<engine::Transform> damageEffect;
    EffectPoolDispatcher::TemplatePtr explosionPrefab;
    std::shared_ptr<SoundsCollectionData> crashSoundData;

    bool isCrashStarted = false;
    bool isExploded = false;
    bool isAnimatedBodyStored = false;
    bool isCanPlayingSound = true;
    float lastVehicleSpeed = 0.0f;
    float animationStartTime = 0.0f;

protected:
    void OnTankKilled(EventId id, EventInfo* info) override;
    // Every aircraft wreck goes back when the local player's vehicle appears.
    void OnMainTankAppeared(EventId id, EventInfo* info) override;
    void Restore() override;

private:
    void Crash();
    float Elapsed() const;
    float ClipLength() const;
    void StoreDamageEffectInitials();
    void MoveDamageEffect();
    void RestoreDamageEffect();
    void PlayExplosionSound();
    void SetEffectsRenderers(bool enabled);

    engine::Vector3 damageEffectInitialLocalPosition;
    engine::Quaternion damageEffectInitialLocalRotation;
    engine::Vector3 damageEffectInitialScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Transform> damageEffectInitialParent;
    engine::Vector3 animatedBodyInitialLocalPosition;
    engine::Quaternion animatedBodyInitialLocalRotation;
    engine::Vector3 animatedBodyInitialScale{1.0f, 1.0f, 1.0f};
    std::vector<engine::Ref<render::Renderer>> effectsRenderers;
};
