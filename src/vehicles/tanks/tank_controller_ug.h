// `TankControllerUG`: the ground vehicle of the configured title, driven on wheel colliders. Each
// physics step the client that drives it sets motor torque, steering angle and brakes on every
// axle, fades the motor out near the top speed, pushes the vehicle down with the square of its
// speed and turns it back upright with a stabilising torque; every frame it works out braking and
// turning on the spot from the inputs. Its gun fires pooled shells and announces each own shot to
// the room with `StartBurstFire`, on which the copies fly the same shell for show
// (tank_controller_ug_fire.cpp). Its own stream carries steering, availability and turret yaw, while
// the networking package's transform view carries the pose; copies turn their turret and steer their
// wheels from it (tank_controller_ug_stream.cpp). Owned by its object; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "src/fx/audio/vehicle_state_dispatcher.h"
#include "src/vehicles/parts/axle_info.h"
#include "src/vehicles/tanks/tank_controller.h"

namespace net {
class TransformView;
}
class EventInfo;
class SkidmarksPoint;

class TankControllerUG : public TankController {
public:
    static constexpr float CLONE_TURN_SPEED = 180.0f;
    static constexpr float TRANSFORM_VIEW_PAUSE = 0.3f;
    static constexpr engine::Vector3 kTeleportPoint{10000.0f, 0.0f, 0.0f};

    float CurrentSpeed() override { return speedKmH; }
    audio::AudioClipPtr CollisionSound() override { return collisionSound; }
    // The base's handling of the own kill, then the physics reset when this client drives it.
    void OnTankKilledForMain(EventId id, EventInfo* info) override;
    // The auto-aim's turn while the player leaves the turret alone; touching or centring it resets
    // the auto-aim and the player's turn counts.
    float TurretAxisControl() override;
    void SetEngineNoise(float /*t*/) override {}
    void SetEngineAudio() override {}
    void SetTurretAudio() override {}
    void UpdateBotPrefabs() override {}
    void OnMaxSpeedChanged() override { CalculateSpeedLimits(); }

    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;
    void MovePlayer() override;
    void Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) override;

    // Fire, shot points and sounds (tank_controller_ug_fire.cpp).
    bool PrimaryFire() override;
    // Announces the own shot to the room (`StartBurstFire`).
    void StartBurst() override;
    void PlayExplosionSound() override;
    // The launch point of a battle item's kind; anything else logs and gives `ShotPoint`.
    engine::Transform* GetShotPoint(BattleItemKind item) override;
    engine::Transform* ShotPointMachineGun();
    engine::Transform* ShotPointAGS();
    // Left, then right, and so on.
    engine::Transform* ShotPointATGW();

    // The stream and the copies (tank_controller_ug_stream.cpp).
    void OnNetSerializeView(net::NetStream& stream, const net::MessageInfo& info) override;
    void MoveClone() override;
    void StoreCloneRotation() override;
    engine::Vector3 AngularVelocity() override;

    bool IsRotateOnPlace() const { return isRotateOnPlace; }
    void SetIsRotateOnPlace(bool value);
    // The four speed limits of the motor's fading, from `MaxSpeed` and turning on the spot.
    void CalculateSpeedLimits();
    // Braking and turning on the spot from this frame's inputs (the owner's per-frame work).
    void UpdateControlState();
    // The torque that keeps the vehicle upright, before the strength factor.
    engine::Vector3 StabiliserTorque(engine::Vector3 up, engine::Vector3 angularVelocity) const;
    // Velocities and every wheel collider's torques and steering to zero.
    void ResetPhysics();

    std::string shellPrefabName = "Shell_1";
    audio::AudioClipPtr collisionSound;
    audio::AudioClipPtr reloadingSound;
    std::vector<AxleInfo> axleInfos;
    float engineTorque = 600.0f;
    float brakingPower = 300.0f;
    float steeringSensitivity = 20.0f;
    float suspSpring = 35000.0f;
    float suspDamping = 1200.0f;
    float suspTarget = 0.5f;
    float downForce = 3.0f;
    float force = 0.0f;
    float stopSpeed = 0.4f;
    float speed = 0.0f;
    float speedKmH = 0.0f;
    float stability = 0.3f;
    float stabilitySpeed = 2.0f;
    float returnToUpTorque = 400.0f;
    float dragMaxVelocity = 0.0f;
    float sqrDragStartVelocity = 0.0f;
    float sqrDragVelocityRange = 0.0f;
    float sqrMaxVelocity = 0.0f;
    bool isBrake = false;
    bool isStopped = false;
    bool isYControl = false;
    bool isXControl = false;
    VehicleStateDispatcher stateDispatcher;
    float motor = 0.0f;
    float steering = 0.0f;
    float steeringHandle = 0.0f;
    float steeringBacklash = 3.0f;
    float vSqr = 0.0f;
    float stopCoeff = 0.0f;
    // The owner's streamed steering angle, which the copy's wheels show.
    float cloneSteer = 0.0f;
    float deltaRotationMagnitude = 0.0f;
    engine::Vector3 deltaRotationAxis;
    engine::Quaternion lastRotation;
    bool useLeftATGWShotPoint = false;
    float correctSteering = 0.0f;
    engine::Transform* shotPointMachineGun = nullptr;
    engine::Transform* shotPointAGS = nullptr;
    engine::Transform* shotPointATGWLeft = nullptr;
    engine::Transform* shotPointATGWRight = nullptr;
    engine::Ref<net::TransformView> m_netTransformView;
    bool m_prepareTeleport = false;
    static constexpr float SKIDMARK_SPEED_THRESHOLD = 0.5f;
    std::vector<engine::Ref<SkidmarksPoint>> skidmarkPoints;
    bool skidmarksChopped = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void SetUpWheelColliders();
    // The point at `path`, looked up once (`FindShotPoint`) and kept in `cached`.
    engine::Transform* CachedShotPoint(engine::Transform*& cached, std::string_view path);
    // The skid marks of this frame: each point draws on the ground and is cut off it; all are cut
    // once when the vehicle stands.
    void DrawSkidmarks();
    engine::Routine EnableTransformViewAsync();
    void OnStartBurstFire(EventId id, EventInfo* info);
    void OnShellHitSound(EventId id, EventInfo* info);
    // The stream's reading side, step by step.
    void ReadStream(net::NetStream& stream, const net::MessageInfo& info);

    bool isRotateOnPlace = false;
    // The dispatcher names the vehicle only once it has been given one.
    bool stateDispatcherReady = false;
};
