// `ATGWMissile`: the anti-tank guided missile super weapon (template "Missile"). Spawned on every
// client, it leaves its owner's missile point, flies straight out of a long launch, then turns
// toward the point aimed at on the target at a rate and speed that grow with its progress, and
// explodes on whatever its sphere touches or once farther than 1500 from the aim point. The
// owning client sends the damage (`Missile_ATGW`, 5) to the vehicle struck (the target first) and
// removes the missile 10 s after its explosion, or at once when the victim's owner confirms that
// damage. The naval and aircraft variants replace the hooks below. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/physics/raycast_hit.h"
#include "src/weapons/battle_item.h"
#include "src/weapons/guidance.h"
#include "src/weapons/item_damage.h"
#include "src/weapons/sphere_contacts.h"

namespace engine {
class ObjectTemplate;
}

class ATGWMissile : public SuperWeapon {
public:
    static constexpr float HITTING_DISTANCE = 0.25f;
    static constexpr float HIT_CHECK_RAY_LENGTH = 5.0f;
    static constexpr float OUT_OF_MAP_DISTANCE = 1500.0f;
    static constexpr float DESTROY_DURATION = 10.0f;
    static constexpr ShellType SHELL_TYPE = ShellType::Missile_ATGW;

    bool OnNetInstantiate(const net::MessageInfo& info) override;
    void OnDestroy() override;
    void Update() override;

    void SetPosition();
    void SetTargetPosition();
    engine::Vector3 TargetPosition();
    void Move();
    // Whether the sphere touched anything; fills `victim` and the check ray's `hit`.
    bool CheckHitting();
    void SendDamage(VehicleController& victim);
    bool CheckOutOfMap();
    void Explode();
    void OnTankDamageApplied(EventId id, EventInfo* info);
    void DelayedNetworkDestroying();

    bool IsExploded() const { return isExploded; }
    float FlightDistance() const { return flightDistance; }
    const physics::RaycastHit& CheckRayHit() const { return hit; }

    std::shared_ptr<engine::ObjectTemplate> defaultExplosionEffect;
    std::shared_ptr<engine::ObjectTemplate> targetExplosionEffect;
    std::shared_ptr<engine::ObjectTemplate> shotEffect;
    std::vector<audio::AudioClipPtr> shotSounds;
    std::vector<audio::AudioClipPtr> explosionSounds;
    float minSpeed = 20.0f;
    float maxSpeed = 50.0f;
    float rotationMinSpeed = 0.0f;
    float rotationMaxSpeed = 200.0f;
    float accelerationDistance = 2.5f;

protected:
    // The variants' hooks.
    // The frame the aim point is fixed in.
    virtual engine::Transform* AimFrame(VehicleController& aimed) const;
    // Speed, turn rate and options of this frame's step at `progress`.
    virtual Guidance::Step StepAt(float progress) const;
    // The flight distance past which the guidance step ends the missile.
    virtual float GuidedRange() const;
    // The per-frame step after the guidance step.
    virtual void HitStep();
    virtual void PlayLaunchEffects();
    virtual void PlayExplosionEffects();
    // The owner's mask without its own layer.
    std::int32_t OwnersHitMask() const;
    void PlayRandomClip(const std::vector<audio::AudioClipPtr>& clips) const;

    bool isExploded = false;
    std::int32_t hitMask = 0;
    float flightDistance = 0.0f;
    float flightProgress = 0.0f;
    engine::Vector3 lastTargetPosition;
    engine::Vector3 initialPosition;
    engine::Vector3 initialTargetPosition;
    engine::Transform* shotPoint = nullptr;
    physics::RaycastHit hit;
    engine::Ref<VehicleController> victim;
    SphereContacts contacts;

private:
    bool subscribed = false;
    ItemDamage::StruckVictim struckVictim;
};
