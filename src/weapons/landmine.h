// `Landmine`: the battle item of the consumable whose template is "Landmine": laid on the ground at
// the user's vehicle, armed after the record's `activationTime` and set off by any vehicle in its
// trigger sphere (`activationRadius`); it then damages each vehicle within `radius` once, through
// `TankTakesDamage` to the victim's owner. Arming, triggering, damage and removal happen only on the
// client that owns the mine; the others show it and its explosion when it goes. Its spawn is held in
// the room's cache, so a later joiner creates it too (unarmed there). Main thread only.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"
#include "src/weapons/battle_item.h"

namespace engine {
class ObjectTemplate;
}
namespace physics {
class Collider;
class SphereCollider;
}  // namespace physics

class Landmine : public BattleItem {
public:
    bool OnNetInstantiate(const net::MessageInfo& info) override;
    void OnDestroy() override;
    void OnTriggerEnter(physics::Collider& other) override { CheckForExplode(other); }
    void OnTriggerStay(physics::Collider& other) override { CheckForExplode(other); }

    void ApplyParameters();
    void PutCorrectly();
    void CheckForExplode(physics::Collider& other);
    void Activation() { activated = true; }
    void PlayEffects();

    bool Activated() const { return activated; }
    bool Exploded() const { return exploded; }

    std::shared_ptr<engine::ObjectTemplate> explosionEffect;
    audio::AudioClipPtr explosionSound;

private:
    bool activated = false;
    bool exploded = false;
    engine::Ref<physics::SphereCollider> sphereCollider;
};
