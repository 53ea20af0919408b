// `CarController`: the battle vehicle of the car title. On the owning client every physics step
// turns the joystick into a wanted forward speed and yaw rate and writes them straight into the
// rigid body (car_controller_driving.cpp): the engine's torque lags behind the throttle, slopes
// lower the reachable speed, brake, hand brake and drift shape the slide, a stick pushed sideways
// without throttle turns the car on the spot, and in the air a downward pull brings it back.
// Copies move by the base's state stream and only animate here. Its gun fires by itself at an aimed
// target within 60 units and heats up; the fire button launches missiles, which every client flies
// on `SecondaryWeaponUsed` (car_controller_weapons.cpp). Owned by its object; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_weapon_services.h"
#include "src/vehicles/parts/clone_rotation.h"

class DustController;
class EngineController;
class EventInfo;
class TransmissionController;

class CarController : public VehicleController {
public:
    static constexpr float INPUT_THRESHOLD = 0.5f;
    static constexpr float ACTIVITY_THRESHOLD = 0.01f;
    static constexpr std::int32_t MIN_GROUND_CONTACTS = 2;
    static constexpr float MIN_SPEED = 0.05f;
    static constexpr float MIN_ROTATION_SPEED = 0.1f;
    static constexpr float MAX_FORCED_LANDING_QUALIFIER = 60.0f;
    static constexpr float MIN_FORCED_LANDING_QUALIFIER = 12.0f;
    // Per-step travels: they assume the 0.02 s physics step.
    static constexpr float PRIMARY_HORIZONTAL_COLLISION_DETECTION_THRESHOLD = 0.38f;
    static constexpr float SECONDARY_HORIZONTAL_COLLISION_DETECTION_THRESHOLD = 0.185f;
    static constexpr float VERTICAL_COLLISION_DETECTION_THRESHOLD = 0.075f;
    static constexpr float MAX_AUTOFIRE_DISTANCE_SQR = 3600.0f;
    static constexpr float MAX_SHOOT_ANGLE = 45.0f;
    static constexpr float CORRECTION_TIME = 0.8f;
    static constexpr float VERTICAL_AUTO_AIM = 20.0f;
    static constexpr float HORIZONTAL_AUTO_AIM = 3.25f;
    static constexpr float TURRET_SOUND_DISTANCE = 25.0f;
    static constexpr ShellType SECONDARY_WEAPON_SHELL = ShellType::Missile_Med;

    // --- Driving (car_controller_driving.cpp) ---
    void MovePlayer() override;
    void AnimateClone() override;
    void StoreCloneRotation() override { cloneRotation.Store(transform()->rotation()); }
    engine::Vector3 AngularVelocity() override;
    float CurrentSpeed() override { return currentSpeed; }
    // Current speed over the reachable speed; 0 where nothing is reachable (a wall of a slope).
    float AccelerationProgress() const;
    void SetEngineNoise(float t) override;
    bool IsOnGround() const { return isOnGround; }
    void SetIsOnGround(bool value) { isOnGround = value; }
    bool IsBraking() const { return isBraking; }
    bool IsHandBraking() const { return isHandBraking; }
    bool IsTankTurning() const { return isTankTurning; }
    float JoystickXAxis() const { return joystickXAxis; }
    float HorizontalTransformVelocity() const { return horizontalTransformVelocity; }
    void SetHorizontalTransformVelocity(float value) { horizontalTransformVelocity = value; }

    // --- Weapons, events and life cycle (car_controller_weapons.cpp) ---
    float OdometerRatioLegacy() const override { return 1.0f; }
    // `speedRatio` in the car title, else 1.
    float SpeedRatioLegacy() const override;
    float MaxShootAngle() const override { return MAX_SHOOT_ANGLE; }
    float CorrectionTime() const override { return CORRECTION_TIME; }
    bool NeedCorrectAimY() const override { return true; }
    float VertAimCapture() const override { return VERTICAL_AUTO_AIM; }
    float HorizAimCapture() const override { return HORIZONTAL_AUTO_AIM; }
    engine::Transform* Turret() const override { return turret; }
    engine::Transform* ShotPoint() const override { return shotPoint; }
    engine::Transform* CannonEnd() const override { return cannonEnd.Get(); }
    engine::Transform* IndicatorPoint() const override { return indicatorPoint.Get(); }
    engine::GameObject* CritZones() const override;
    engine::GameObject* Bumper() const override;
    // The heat of the default weapon.
    float WeaponReloadingProgress() const;
    float GetHeating(ShellType shellType) const override;
    float GetCooling(ShellType shellType) const override;
    bool FireButtonPressed() override;
    bool IsRequirePrimaryFire() override;
    bool IsRequireSecondaryFire() const override;
    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;
    void Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) override;
    bool PrimaryFire() override;
    void SecondaryFire(ShellType shellType, std::int32_t targetId, engine::Vector3 aimPoint) override;
    // The owner's missile: announced to every client, this one included, as `SecondaryWeaponUsed`.
    void UseSecondaryWeapon();
    void StartBurst() override;
    void StopBurst() override;
    void OnTargetAimed(EventId id, EventInfo* info) override;
    void SetEngineAudio() override;
    void SetTurretAudio() override;
    void SetSkidAudio();
    void UpdateBotPrefabs() override {}
    // The main camera takes the pose of `forCam`.
    void CameraToHome();

    // Driving fields of the template.
    engine::Ref<EngineController> engineController;
    engine::Ref<TransmissionController> transmissionController;
    engine::Ref<DustController> dustController;
    float speedRatio = 10.0f;
    float climbingResistanceQualifier = 0.009f;
    engine::Vector3 newCenterOfMass;
    float maxEnginePitch = 1.7f;
    float maxEngineVolume = 1.8f;
    audio::AudioClipPtr stuckSound;
    audio::AudioClipPtr skidSound;
    std::vector<audio::AudioClipPtr> crashSounds;
    std::vector<audio::AudioClipPtr> jumpSounds;
    float accelerationRatio = 0.5f;
    float backwardsRatio = 0.65f;
    float brakingRatio = 0.045f;
    float rotationRatio = 0.15f;
    float backwardsRotationRatio = 2.15f;
    float brakeRotationRatio = 0.5f;
    float rotationAccelerationRatio = 0.1f;
    float brakeRotationAccelerationRatio = 0.2f;
    float driftRatio = 0.955f;
    float brakeDriftRatio = 0.980025f;
    float tankTurningRotationRatio = 1.5f;
    float tankTurningRotationAccelerationRatio = 0.8f;
    float arcadePoliceTurningAccelerationThreshold = 0.8f;

    // Weapon and view fields of the template.
    engine::Ref<engine::Transform> cannonEnd;
    engine::Ref<engine::Transform> indicatorPoint;
    std::vector<engine::Ref<engine::Transform>> rocketLaunchPoints;
    engine::Ref<engine::Transform> bumper;
    engine::Ref<engine::Transform> critZones;
    engine::Ref<physics::Collider> bodyCollider;
    engine::Ref<physics::Collider> turretCollider;
    float gunHeatPerShot = 0.045f;
    float coolingSpeed = 0.25f;

    // Driving state.
    std::int32_t groundContacts = 0;
    bool isFallen = false;
    bool isMovingBackwards = false;
    bool isBrakeButtonPressed = false;
    bool isBraking = false;
    bool isHandBraking = false;
    bool isTankTurning = false;
    bool isArcadePoliceTurning = false;
    float joystickXAxis = 0.0f;
    float joystickYAxis = 0.0f;
    float currentSpeed = 0.0f;
    float currentRotationSpeed = 0.0f;
    float climbingAngle = 0.0f;
    float climbingResistance = 0.0f;
    float affectedByTerrainSpeed = 0.0f;
    float affectedByTerrainAvailableSpeed = 0.0f;
    float affectedByControlsAvailableSpeed = 0.0f;
    float affectedByControlsRotationSpeed = 0.0f;
    float verticalTransformVelocity = 0.0f;
    float storedHorizontalTransformVelocity = 0.0f;
    float storedVerticalTransformVelocity = 0.0f;
    float deltaHorizontalTansformVelocity = 0.0f;
    float deltaVericalTansformVelocity = 0.0f;
    engine::Vector3 requiredLocalVelocity;
    engine::Vector3 requiredLocalAngularVelocity;
    CloneRotation cloneRotation;
    engine::Ref<audio::AudioSource> skidAudio;

    // Weapon state.
    std::int32_t currentShotPointIndex = 0;
    std::int32_t currentRocketLaunchPointIndex = 0;
    std::int32_t currentTargetId = 0;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const physics::Collision& collision) override;
    void OnCollisionExit(const physics::Collision& collision) override;

private:
    // Steps of the driving step.
    void ReadControls();
    void Travel();
    void PlayRandomClip(const std::vector<audio::AudioClipPtr>& clips) const;
    bool IsTerrain(const physics::Collision& collision) const;

    // The fire input: "Fire1" held (continuous fire) or just pressed, or the battle's fire button.
    bool FireInputHeld() const;
    audio::AudioSource* AddCarLoop(audio::AudioClipPtr clip, float maxDistance);
    bool m_noShotPointLogged = false;
    // The muzzle the next primary shot leaves from, without moving on; null when there is none.
    engine::Transform* NextShotPoint() const;
    engine::Task<> PrimaryShotAsync();
    // Takes a shell at the pose and launches it; the shot effect follows `point`.
    engine::Task<> LaunchAsync(ShellFacts shell, engine::Vector3 position, engine::Quaternion rotation,
                               engine::Transform* point, std::int32_t damage, std::int32_t victimId);
    engine::Task<> MissileAsync(ShellType shellType, std::int32_t targetId);
    // The rotation of a shot from `from`: at the aimed point when a target is aimed.
    engine::Quaternion ShotRotation(const engine::Transform& from) const;
    void OnSecondaryWeaponUsed(EventId id, EventInfo* info);
    void OnStartBurstFire(EventId id, EventInfo* info);
    void OnStopBurstFire(EventId id, EventInfo* info);
    // Whether an event naming owner `ownerId` and a shell type counts for this car: it names the
    // car's owner, comes from that owner (or from here) and names a known shell type.
    bool FromOwner(std::int32_t ownerId, std::int32_t shellType, std::string_view what) const;

    bool isOnGround = false;
    float horizontalTransformVelocity = 0.0f;
};
