// `AircraftController`: the airplane of the flying titles. Every frame the own plane's speed moves
// toward the throttle's and a copy's toward its streamed speed; every physics step the owner's body
// flies along its nose at that speed, yaw and pitch follow torques in the body's own axes (damped
// when the stick is released), the model banks with the side input, and with the stick near neutral
// and the nose near the horizon the wings level after a short delay. "Turn Around" starts the
// base's turn-back manoeuvre; a contact pushes the plane off. Its cannon takes the nearest enemy
// near the nose as its target, keeps it while it stays capturable, fires by itself at it in range
// and leads its shots; a target held for `MissileAimingDuration` locks the guided missile, whose
// launch every client performs on `SecondaryWeaponUsed` (aircraft_controller_weapons.cpp and
// aircraft_controller_missile.cpp). Owned by its object; main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "src/vehicles/air_sea/flight_controller.h"

class AircraftAnimationController;
class Shell;
class VehicleEffectsControllerYVH;

class AircraftController : public FlightController {
public:
    static constexpr float SPEED_RATIO = 2.0f;
    static constexpr float ODOMETER_RATIO = 0.04f;
    static constexpr float STABILIZATION_INPUT_THRESHOLD = 0.01f;
    // Velocity change of a contact's push-back, along the contact normal.
    static constexpr float COLLISION_PUSH = 200.0f;
    // Divides the radar's range into the aiming range.
    static constexpr float AIM_DISTANCE_FACTOR = 1.0f;

    // Template settings.
    engine::Ref<engine::Transform> indicatorPoint;
    engine::Ref<AircraftAnimationController> animationController;
    // Degrees of visual bank at full side input.
    float maxInclineAngle = 70.0f;
    // Share of the way to the wanted bank per physics step.
    float inclineSmooth = 0.03f;
    float verticalTorqueAcceleration = 2.0f;
    // Only gates the side input: 0 disables yaw.
    float horizontalTorqueAcceleration = 2.5f;
    float torqueBrake = 0.1f;
    float stabilizationDelay = 0.2f;
    // Degrees from the horizon beyond which the wings are not levelled.
    float minUnstabilizedAngle = 45.0f;
    engine::Ref<engine::Transform> shotPointVY;
    std::vector<engine::Ref<engine::Transform>> rocketLaunchPoints;
    // Fixed at instantiation.
    float sqrMaxAimDistance = 0.0f;
    float minAimAngleCos = 0.0f;

    // Flight state.
    bool stabilization = false;
    float angleToHorizon = 0.0f;

    float OdometerRatioLegacy() const override { return ODOMETER_RATIO; }
    float SpeedRatioLegacy() const override { return SPEED_RATIO; }
    virtual float StabilizationInputThreshold() const { return STABILIZATION_INPUT_THRESHOLD; }
    engine::Transform* ShotPoint() const override;
    // "Turret/CannonEnd", else "CannonEnd"; null without either.
    engine::Transform* CannonEnd() const override;
    engine::Transform* IndicatorPoint() const override;
    engine::Vector3 IndicatorDeltaOffset() const override { return engine::Vector3::up() * 5.0f; }
    void UpdateBotPrefabs() override {}

    // "Fire Primary" or "Launch IRCM"; the bot's brain on a bot.
    virtual bool FireInput() const { return PrimaryOrDecoyPressed(); }
    bool FireButtonPressed() override { return FireInput(); }
    // A target is aimed, no window covers the battle and the aim point is within `MaxAimDistance`.
    bool IsRequirePrimaryFire() override;
    // The radar's range.
    float MaxAimDistance() const override;
    // Keeps a capturable target, else takes the nearest capturable vehicle; `TargetAimed` on a change.
    void Aiming() override;
    // An enemy alive, within the aiming range and `bestSqrDistance`, within `MaxShootAngle` of the
    // shot point's forward and not hidden by another collider; lowers `bestSqrDistance` to its own.
    bool TargetCanBeCaptured(VehicleController* vehicle, float& bestSqrDistance) override;
    // The nearest capturable vehicle, or null: where a copy's shots go.
    VehicleController* GetPossibleTarget();
    // The weapon's shot alone: no activity mark and no fire button.
    bool PrimaryFire() override;

    // The lock progress, 0..1; a lock is complete at 1.
    float MissileAimProgress = 0.0f;
    float SuperWeaponAimProgress = 0.0f;
    std::int32_t currentRocketLaunchPointIndex = 0;
    bool IsAimedSACLOSMissile() const;
    bool IsSuperWeaponAimed() const;
    // A complete lock, the fire input and, for a player, no window on screen.
    bool IsRequireSecondaryFire() const override;
    bool IsRequireSuperWeaponFire() const;
    // Seconds of a lock: the battle's missile lock; the super weapon's capture time + 0.001.
    virtual float MissileAimingDuration() const;
    virtual float SuperWeaponAimingDuration() const;
    // Announces a launch at the target to every client (600).
    void UseSecondaryWeapon(ShellType type);
    // One announced launch: the reload and `DoSecondaryFireAsync`.
    void SecondaryFire(ShellType shellType, std::int32_t targetId, engine::Vector3 aimPointLocalToTarget) override;
    // The lock starts again from 0 on the own vehicle (and runs while a target is held).
    void RestartRocketGuidance();
    void RestartSuperWeaponGuidance();
    void ApplyAvailability() override;
    void OnTargetAimed(EventId id, EventInfo* info) override;
    // The shell velocity from `shotPosition` at `shellSpeed` that meets a target at `targetPosition`
    // moving at `targetVelocity`; zero, with the error logged, when the shell is too slow or cannot
    // reach it.
    static engine::Vector3 CalculateShotDirection(engine::Vector3 targetPosition, engine::Vector3 targetVelocity,
                                                  engine::Vector3 shotPosition, float shellSpeed);

    void MovePlayer() override;
    // Engine pitch and volume by the speed share `t`, a little higher with the stick out and while
    // turning back.
    void SetEngineNoise(float t) override;
    // The sound collection's explosion, heard at the battle camera for the main vehicle and on the
    // vehicle for the others.
    void PlayExplosionSound() override;
    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;

protected:
    void Update() override;
    void OnDestroy() override;
    void FixedUpdate() override { MovePlayer(); }
    void OnCollisionEnter(const physics::Collision& collision) override { CollisionReaction(collision); }
    void OnCollisionStay(const physics::Collision& collision) override { CollisionReaction(collision); }

    // Levels the wings from `stabilizationDelay` on until the physics step stops it.
    engine::Routine Stabilization();
    engine::Task<> DoPrimaryFireAsync() override;
    engine::Task<> DoSecondaryFireAsync(ShellType shellType, std::int32_t targetId, engine::Vector3 aimPointLocalToTarget);
    // Performs a launch from the vehicle's owner (or the master) with a command-guided missile, a
    // target that is none (-1) or known and a finite point; drops it while the weapon reloads.
    void OnSecondaryWeaponUsed(EventId id, EventInfo* info);
    engine::Routine MissileGuidance();
    engine::Routine SuperWeaponGuidance();
    // Along the lead toward the target (the own vehicle's, or on a copy the target it would capture
    // here), else along the muzzle.
    engine::Vector3 GetLocalShotDirection(const engine::Transform& muzzle, float shellSpeed);
    engine::Vector3 GetCloneShotDirection(const engine::Transform& muzzle, float shellSpeed);

private:
    void CollisionReaction(const physics::Collision& collision);

    engine::Ref<VehicleEffectsControllerYVH> effectsController;
    mutable engine::Ref<engine::Transform> cannonEnd;
    engine::RoutineHandle stabilizationRoutine{};
    std::optional<engine::RoutineHandle> missileGuidanceRoutine;
    std::optional<engine::RoutineHandle> superWeaponGuidanceRoutine;
};
