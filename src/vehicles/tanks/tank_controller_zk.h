// `TankControllerZK`: the tank of the Zundrak title. It drives and shoots like `TankController`,
// but counts as on the ground while it touches terrain (counted from collisions, not from wheel
// rays), shows its respawn effect under itself each time it comes back into play, plays its own
// sound for a shot that hit no vehicle, lets the announcer react to damage to the own vehicle and
// binds the colliders of its suspension for aiming. Its shield sits at `MiddleBottomPoint`.
// Owned by its object; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"
#include "src/vehicles/base/shield_mount.h"
#include "src/vehicles/tanks/tank_controller.h"

namespace Audio::VoiceEventHandlers {
class DamageTakenVoiceHandler;
}
class SmartWheelZK;

class TankControllerZK : public TankController, public ShieldMount {
public:
    TankControllerZK();
    ~TankControllerZK() override;

    engine::Transform* MiddleBottomPoint() const override { return middleBottomPoint.Get(); }
    // The child "Suspension", looked up again while it is missing.
    engine::Transform* Suspension();

    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;
    void Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) override;
    // The announcer's damage voice, while the own vehicle is in play and still has armour.
    void OurVehicleTakeDamage() override;
    // The explosion where the vehicle stands, turned as it is.
    void PlayExplosionEffect() override;
    // The base's colliders, then those of the suspension.
    void CollectBoundColliders() override;
    void MissedShootSoundPlay(engine::Vector3 point) override;
    // Elsewhere a copy always counts as on the ground; here, while it touches terrain.
    bool CheckIsOnGround() override;
    // The respawn effect, once, in the first frame the vehicle is in play after a respawn.
    void ShowRespawnEffectIfNeed();

    engine::Ref<engine::Transform> middleBottomPoint;
    EffectPoolDispatcher::TemplatePtr respawnEffect;
    audio::AudioClipPtr hitTerrainSound;
    bool needShowRespawnEffect = true;
    std::unique_ptr<Audio::VoiceEventHandlers::DamageTakenVoiceHandler> damageTakenVoiceHandler;
    std::int32_t groundTouchCounter = 0;
    engine::Transform* suspension = nullptr;
    std::vector<engine::Ref<SmartWheelZK>> smartWheels;

protected:
    void Update() override;
    // Terrain contacts count up; collisions make no sound on this tank.
    void OnCollisionEnter(const physics::Collision& collision) override;
    void OnCollisionExit(const physics::Collision& collision) override;

private:
    static bool IsTerrain(const physics::Collision& collision);
    // Takes the smart wheels out of `wheels`, in their order.
    void SplitSmartWheels();
};
