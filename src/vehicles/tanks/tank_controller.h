// `TankController`: the controller of a ground vehicle that drives like a tank. In every physics
// step the client that drives it sets the rigid body's velocity and yaw rate straight from the
// throttle and steering axes while its wheels' rays find the ground; in the air it only adds a
// downward pull. Its gun is an instant ray: the shooter works out victim, point and damage and
// tells every client with the remote call "Shoot" (tank_controller_fire.cpp), whose receiver shows
// the shot and, for a hit, sends `TankTakesDamage` locally. The titles' tanks derive from it.
// Owned by its object; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/core/cached_value_frame.h"
#include "src/vehicles/base/vehicle_controller.h"

class Wheel;

class TankController : public VehicleController {
public:
    static constexpr float MOVEMENT_SPEED_THRESHOLD = 0.01f;
    static constexpr float SKIDMARK_SPEED_THRESHOLD = 0.5f;
    static constexpr float CORRECTION_TIME = 0.5f;
    static constexpr float ODOMETER_RATIO = 1.5f;
    static constexpr float ZK_SPEED_RATIO = 10.0f;
    static constexpr float PV_SPEED_RATIO = 8.0f;
    static constexpr float QB_SPEED_RATIO = 12.0f;
    static constexpr float LK_SPEED_RATIO = 10.0f;
    static constexpr float UG_SPEED_RATIO = 2.0f;
    static constexpr float MAX_SHOOT_ANGLE = 30.0f;
    static constexpr const char* kShootCall = "Shoot";

    TankController();

    // Transforms found by path under the vehicle; an empty result is looked up again next time.
    engine::Transform* Turret() const override;
    engine::Transform* ShotPoint() const override;
    engine::Transform* CannonEnd() const override;
    engine::Transform* IndicatorPoint() const override;
    engine::GameObject* CritZones() const override;
    engine::GameObject* Bumper() const override;

    float OdometerRatioLegacy() const override { return ODOMETER_RATIO; }
    // Throws for a title that has no tanks of this kind.
    float SpeedRatioLegacy() const override;
    float MaxShootAngle() const override { return MAX_SHOOT_ANGLE; }
    float CorrectionTime() const override { return CORRECTION_TIME; }
    bool NeedCorrectAimY() const override { return true; }

    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;
    // The driving step of every physics step, on the client that drives the vehicle.
    void MovePlayer() override;
    // The hit-scan shot; true when one was fired.
    bool PrimaryFire() override;
    void UpdateBotPrefabs() override {}
    void BoundPointsToList(std::vector<engine::Vector3>& points) override;

    // A random clip of `collisionSounds`, or none.
    virtual audio::AudioClipPtr CollisionSound();
    virtual float RotationSpeed();
    virtual float ZoomRotationSpeed();
    virtual void MissedShootSoundPlay(engine::Vector3 /*point*/) {}
    virtual bool CheckIsOnGround();
    virtual void DrawShoot();
    // `wheels` = every `Wheel` below the vehicle, inactive ones included.
    void FindWheels();
    // Ground contact, worked out at most once a frame.
    bool IsOnGround();
    // The receiver of the remote call "Shoot" on every client.
    void Shoot(std::int32_t victimId, engine::Vector3 point, std::int32_t damage);

    EffectPoolDispatcher::TemplatePtr tankHitPrefab;
    EffectPoolDispatcher::TemplatePtr terrainHitPrefab;
    std::vector<audio::AudioClipPtr> collisionSounds;
    float curSpeed = 0.0f;
    float curMaxRotationSpeed = 0.0f;
    engine::Vector3 requiredLocalVelocity;
    engine::Vector3 requiredLocalAngularVelocity;
    mutable engine::Transform* cannonEnd = nullptr;
    mutable engine::Transform* indicatorPoint = nullptr;
    mutable engine::Transform* critZones = nullptr;
    mutable engine::Transform* bumper = nullptr;
    CachedValueFrame<bool> cachedIsOnGround;
    std::vector<engine::Ref<Wheel>> wheels;
    // The wheels were looked for: until then the vehicle counts as on the ground.
    bool wheelsFound = false;
    std::vector<engine::Vector3> bodyBoundPoints;
    mutable bool isShowMessage = false;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const physics::Collision& collision) override;
    // `curMaxRotationSpeed` of this step: the zoomed rate while the battle camera is zoomed.
    void ChooseRotationSpeed();
    // The grounded step's velocity: `curSpeed` along the nose, the sideways slide dropped when the
    // motion strays more than 5 degrees from the nose.
    engine::Vector3 GroundVelocity(const physics::Rigidbody& body);
    // The grounded step's yaw rate from `curMaxRotationSpeed`, turned the other way when `reversing`
    // and the player inverts the steering; left to the physics near zero.
    void ApplyYawRate(physics::Rigidbody& body, bool reversing);
    // The airborne step's pull down and back under the vehicle.
    void PullToGround(physics::Rigidbody& body);

private:
    engine::Transform* Lookup(engine::Transform*& cached, std::string_view path) const;
    void CollectBodyBoundPoints();
    void RegisterShootCall();
    // Victim id, local point and damage of a shot fired now.
    void FindShotTarget(std::int32_t& victimId, engine::Vector3& point, std::int32_t& damage);
};
