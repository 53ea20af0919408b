// `TankControllerUG`: the ground vehicle of the configured title, driven on wheel colliders. Each
// physics step the client that drives it sets motor torque, steering angle and brakes on every
// axle, fades the motor out near the top speed, pushes the vehicle down with the square of its
// speed and turns it back upright with a stabilising torque; every frame it works out braking and
// turning on the spot from the inputs. The hit-scan gun and the stream are the base's. Owned by its
// object; main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "src/fx/audio/vehicle_state_dispatcher.h"
#include "src/vehicles/parts/axle_info.h"
#include "src/vehicles/tanks/tank_controller.h"

class TankControllerUG : public TankController {
public:
    float CurrentSpeed() override { return speedKmH; }
    audio::AudioClipPtr CollisionSound() override { return collisionSound; }
    void SetEngineNoise(float /*t*/) override {}
    void SetEngineAudio() override {}
    void SetTurretAudio() override {}
    void UpdateBotPrefabs() override {}
    void OnMaxSpeedChanged() override { CalculateSpeedLimits(); }

    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;
    void MovePlayer() override;
    void Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) override;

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

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void SetUpWheelColliders();

    bool isRotateOnPlace = false;
    // The dispatcher names the vehicle only once it has been given one.
    bool stateDispatcherReady = false;
};
