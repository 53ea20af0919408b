// `Grenade`: one grenade of a launcher's salvo, a plain local physics object on each client. It is
// thrown on a ballistic arc that reaches its aim point after distance / `speed` seconds, arms
// after the consumable's `activationTime`, and explodes on the first touch of its trigger sphere
// by a layer of its owner's hit mask (never its owner's own layer); on the launcher's owning client
// the explosion sends the damage. Owned by its object; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace engine {
class ObjectTemplate;
}
namespace physics {
class Collider;
class Rigidbody;
class SphereCollider;
}  // namespace physics
class ConsumableInfo;
class GrenadeLauncher;

class Grenade : public engine::Behaviour {
public:
    void Awake() override;
    void OnTriggerEnter(physics::Collider& other) override { TryExplode(other); }
    void OnTriggerStay(physics::Collider& other) override { TryExplode(other); }

    // Made inactive, aimed and given its trigger radius and mask.
    void Init(GrenadeLauncher& launcher, const ConsumableInfo& consumable, engine::Vector3 aimPosition);
    void Throw(engine::Vector3 from, engine::Quaternion rotation, float activationDuration);
    // The start velocity that reaches `target` from `origin` after `timeToTarget` under gravity.
    static engine::Vector3 CalculateThrowForce(engine::Vector3 origin, engine::Vector3 target, float timeToTarget);
    bool CheckExplosion(const physics::Collider& other) const;
    void TryExplode(physics::Collider& other);
    void Explode();
    void PlayEffects();

    bool IsExploded() const { return isExploded; }
    std::int32_t HitMask() const { return hitMask; }

    std::shared_ptr<engine::ObjectTemplate> explosionEffect;
    std::vector<audio::AudioClipPtr> explosionSounds;
    float speed = 185.0f;

private:
    bool isExploded = false;
    std::int32_t hitMask = 0;
    float activationTime = 0.0f;
    engine::Vector3 aimPosition;
    engine::Ref<physics::SphereCollider> sphereCollider;
    engine::Ref<physics::Rigidbody> rigidbody;
    engine::Ref<GrenadeLauncher> launcher;
};
