// `GrenadeLauncher`: the super weapon whose template is "GrenadeLauncher": mounted at its vehicle's
// grenade-launcher point, it throws `grenadesAmount` grenades, one every `throwDelay` seconds (the
// first at once), at the point aimed at on the target. Every client throws its own grenades for
// show; only the owning client's explosions send damage (`Grenade_AGS`, 6), and it removes the
// launcher once every grenade has gone off, or at once when its owner is killed. Main thread only.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"
#include "src/weapons/battle_item.h"

namespace engine {
class ObjectTemplate;
}
namespace physics {
class Collider;
}
class Grenade;

class GrenadeLauncher : public SuperWeapon {
public:
    static constexpr float kNoTargetDistance = 75.0f;

    bool OnNetInstantiate(const net::MessageInfo& info) override;
    void OnDestroy() override;

    void SetPosition();
    void SetTargetPosition();
    void ThrowGrenades();
    void Throwing();
    // Called by an exploding grenade of this launcher.
    void SendDamage(physics::Collider& collider, Grenade& grenade);
    void DestroyIfDamageSent(Grenade& grenade);

    engine::Vector3 AimPosition() const { return aimPosition; }

    std::shared_ptr<engine::ObjectTemplate> grenadePrefab;
    std::vector<audio::AudioClipPtr> shotSounds;
    std::shared_ptr<engine::ObjectTemplate> shotEffect;
    std::int32_t grenadesAmount = 3;
    float throwDelay = 0.33f;

protected:
    void OnOwnerKilled() override;

private:
    engine::Vector3 aimPosition;
    engine::Transform* shotPoint = nullptr;
    std::deque<engine::Ref<Grenade>> initialGrenades;
    std::vector<engine::Ref<Grenade>> throwedGrenades;
};
