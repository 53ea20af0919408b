// `TankControllerLK`: the tank of the Lokmara title. It drives like `TankController`, but from
// smoothed throttle and steering that follow the player's input at limited rates (slower when easing
// off, much faster across zero), which gives the tank inertia; on the way up a slope it loses up to
// half of its climbing speed. It fires pooled shells like the Ugrastan tank (tank_shell_gun.h),
// turns its transmission and draws skid marks. Copies spin their transmission from their motion.
// Owned by its object; main thread only.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"
#include "src/fx/audio/vehicle_state_dispatcher.h"
#include "src/vehicles/parts/clone_rotation.h"
#include "src/vehicles/tanks/tank_controller.h"

class EventInfo;
class SkidmarksPoint;
class TransmissionControllerLK;

class TankControllerLK : public TankController {
public:
    float YAxisAcceleration() const override { return yAxisAcceleration; }
    float XAxisAcceleration() const override { return xAxisAcceleration; }
    engine::Vector3 AngularVelocity() override;
    audio::AudioClipPtr CollisionSound() override { return collisionSound; }
    float RotationSpeed() override;
    // Never above `rotationSpeedInZoom` times the smoothed steering.
    float ZoomRotationSpeed() override;

    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;
    void MovePlayer() override;
    void AnimateClone() override;
    void StoreCloneRotation() override { cloneRotation.Store(transform()->rotation()); }
    bool PrimaryFire() override;
    void StartBurst() override;
    void PlayExplosionSound() override;
    void Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) override;
    void UpdateBotPrefabs() override {}
    void SetEngineNoise(float /*t*/) override {}
    void SetEngineAudio() override {}
    void SetTurretAudio() override {}

    // `current` moved towards `target` by one physics step at `rate` per second, times `inertion`
    // while easing off towards 0 and times `yAxisChangingDirectionInertion` across 0.
    float Accelerate(float current, float target, float rate, float inertion, bool steering);
    // The skid marks of the own tank's driving step.
    void UpdateSkidmarks();

    audio::AudioClipPtr idleSound;
    audio::AudioClipPtr trackSound;
    audio::AudioClipPtr accelerationSound;
    audio::AudioClipPtr reverseSound;
    audio::AudioClipPtr collisionSound;
    audio::AudioClipPtr rotationSound;
    audio::AudioClipPtr reloadingSound;
    float xAxisAccelerationStep = 4.0f;
    float yAxisAccelerationStep = 1.5f;
    float xAxisInertion = 1.2f;
    float yAxisInertion = 0.45f;
    float yAxisChangingDirectionInertion = 5.0f;
    float rotationSpeedInZoom = 20.0f;
    float xAxisAcceleration = 0.0f;
    float yAxisAcceleration = 0.0f;
    CloneRotation cloneRotation;
    engine::Ref<TransmissionControllerLK> transmissionController;
    std::vector<engine::Ref<SkidmarksPoint>> skidmarkPoints;
    bool isChoppedSkidmarks = false;
    VehicleStateDispatcher stateDispatcher;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnStartBurstFire(EventId id, EventInfo* info);
    void OnShellHitSound(EventId id, EventInfo* info);

    bool stateDispatcherReady = false;
};
