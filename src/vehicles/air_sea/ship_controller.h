// `ShipController`: the ship of the naval title. Every physics step the owner's ship shifts its
// gear from the two buttons, eases its throttle and rudder towards them and writes the body's
// velocity and turn rate directly; every frame the self-aiming main and rocket turrets turn towards
// the target (kept for a while after it is lost), the aiming error gates firing, the player's own
// turret swings the camera anchor along an ellipse, and the bow splash follows the heading. A shot
// is a salvo of shots a fixed time apart (ship_controller_fire.cpp, which also holds the sounds).
// Tuning values come from the vehicle's collection, read once at set-up. Owned by its object; main
// thread only.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "src/core/range.h"
#include "src/fx/audio/audio_player_3d.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace physics {
struct Collision;
}
namespace render {
class ParticleSystem;
}

class ShipController : public VehicleController {
public:
    // Degrees: an aiming error below this lets the naval auto-aim mark a target.
    static constexpr float READY_SHOOT_ANGLE = 2.0f;
    // The turret's local yaw band (bounds included) in which it points astern and may not fire.
    static constexpr float ASTERN_MIN_YAW = 145.0f;
    static constexpr float ASTERN_MAX_YAW = 215.0f;
    static constexpr float COLLISION_COOL_DOWN = 2.0f;

    // The values of the vehicle's tuning collection the ship runs on.
    struct Tuning {
        float rotationSpeedQualifier = 0.0f;
        float turretRotationSpeedQualifier = 0.0f;
        float countShootShell = 0.0f;
        float delayShootShell = 0.0f;
        float forCamFarZ = 0.0f;
        float forCamNearZ = 0.0f;
        float shipTurretSpeedRotation = 0.0f;
        float stepAccelY = 0.0f;
        float stepAccelX = 0.0f;
        float maxTiltAngleZ = 0.0f;
        float lastTargetTime = 0.0f;
        float ratioDeltaRotationShipTurrets = 0.0f;
        bool isBurstOnlyEffects = false;
        engine::Vector3 centerOfMass;
        // Without the ranges in the collection a ship keeps neutral and level.
        Kroval::Range::Range countGear{0.0f, 0.0f};
        Kroval::Range::Range maxTiltAngleX{0.0f, 0.0f};
    };

    ShipController();

    // Reads `tuning` from the vehicle's collection; each missing value logs once, here.
    void ReadTuning();
    const Tuning& GetTuning() const { return tuning; }

    // --- Points (the ship's own shot from its cannon, a torpedo from the ship, the guided missile
    // from the rocket cannon; anything else logs and uses the cannon end) ---
    engine::Transform* GetShotPoint(BattleItemKind item) override;
    virtual engine::Transform* GetShotEffectPoint(BattleItemKind item);
    engine::Transform* Turret() const override;
    engine::Transform* ShotPoint() const override;
    // The settings' cannon end, else the ship itself.
    engine::Transform* CannonEnd() const override;
    engine::Transform* Body() override;
    engine::Transform* BodyMeshTransform() override;
    engine::Transform* ForCam() override;
    engine::Transform* LookPoint() const override;
    engine::Transform* CameraEndPoint() const override;

    float MaxAimDistance() const override { return 1000.0f; }
    float OdometerRatioLegacy() const override { return 1.5f; }
    float SpeedRatioLegacy() const override { return 2.0f; }
    float MaxShootAngle() const override { return 30.0f; }
    float CorrectionTime() const override { return 0.5f; }
    bool NeedCorrectAimY() const override { return true; }
    void UpdateBotPrefabs() override {}

    // --- Inputs ---
    // -1 while "Steering Left" is held, else 1 while "Steering Right" is, else 0.
    float XAxisControl() override;
    // -1 in the frame "Downshift" goes down, else 1 in the frame "Upshift" does, else 0.
    float YAxisControl() override;
    bool IsRequirePrimaryFire() override;
    // Maximum speed × qualifier × rudder.
    virtual float RotationSpeed() const;
    virtual float ZoomRotationSpeed() { return RotationSpeed() * 0.5f; }
    bool CanUsePrimaryFire() const { return canUsePrimaryFire; }
    // A change on the local player's own ship is told to the interface (`CanUseWeapon`).
    void SetCanUsePrimaryFire(bool value);
    // The main turret's aim is within `READY_SHOOT_ANGLE`.
    bool IsReadyShoot() const { return std::fabs(deltaRotationShipTurrets) < READY_SHOOT_ANGLE; }

    // --- Motion (physics step on the owner) ---
    void MovePlayer() override;
    void SetEngineNoise(float t) override;
    void BoundPointsToList(std::vector<engine::Vector3>& points) override;
    void CollectBoundColliders() override;
    void VisibilityApply(bool value) override;
    // Level, at the water line, in neutral with the turrets' memory cleared.
    void Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) override;
    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;

    // --- Turrets (every frame) ---
    // The self-aiming turrets and cannons towards the target or along the look direction.
    void RotationShipTurrets();
    // The player's turret from the turret axis, with the camera anchor on its ellipse.
    void TurretRotation() override;

    // --- Fire (ship_controller_fire.cpp) ---
    // Starts a salvo when the gun is reloaded; true when it started.
    bool PrimaryFire() override;
    // Tells the room the salvo started (`StartBurstFire`).
    void StartBurst() override;
    void PlayExplosionSound() override;
    void PlayExplosionEffect() override;
    virtual void MissedShootSoundPlay() {}

    std::int32_t CurrentGear() const { return currentGear; }
    float AccelerationY() const { return accelerationY; }
    float AccelerationX() const { return accelerationX; }
    const engine::Quaternion& NewRot() const { return newRot; }
    VehicleController* LastTarget() const { return lastTarget.Get(); }
    float LastTargetTimeLeft() const { return lastTargetTime; }
    // The salvo's waits so far, for whoever watches its pace.
    std::int32_t SalvoWaits() const { return salvoWaits; }

    // The main turret's smoothed yaw error, degrees in -180..180.
    float deltaRotationShipTurrets = 0.0f;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const physics::Collision& collision) override;
    // Another client's ship shows the salvo its owner announced.
    void OnStartBurstFire(EventId id, EventInfo* info);

    Tuning tuning;

private:
    // The settings' point of that kind, else the cannon end.
    engine::Transform* PointOrCannonEnd(InnerTransformEnum kind) const;
    void ShiftGear(bool own);
    void StepThrottle(float dt);
    void StepRudder(float dt);
    void Attitude();
    void WriteVelocities();
    void StopWaterEffects();
    void PlayWaterEffects();
    void CreateWaterEffects();
    void CollectBoundPoints();
    void BowSplash();
    // One salvo: shots `DelayShootShell` ms apart, the later ones effects only when so tuned.
    engine::Task<> Salvo();
    engine::Task<> FireShot(bool effectsOnly);
    void ShowShot();

    float curSpeed = 0.0f;
    float curMaxRotationSpeed = 0.0f;
    engine::Vector3 requiredLocalVelocity;
    engine::Vector3 requiredLocalAngularVelocity;
    std::array<engine::Vector3, 8> bodyBoundPoints{};
    std::int32_t currentGear = 0;
    float xAxisControl = 0.0f;
    float accelerationY = 0.0f;
    float accelerationX = 0.0f;
    std::array<engine::Ref<render::ParticleSystem>, 2> effectsWater{};
    engine::Quaternion newRot;
    bool canUsePrimaryFire = true;
    engine::Ref<VehicleController> lastTarget;
    float lastTargetTime = 0.0f;
    AudioPlayer3d player3dCollision;
    std::int32_t salvoWaits = 0;
    bool subscribed = false;
};
