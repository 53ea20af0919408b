// `HelicopterController`: the hovering vehicle of the helicopter title. Four input axes (turn,
// forward, strafe, climb) build up quickly and die away slowly; each physics step turns them into
// the body's velocities and a tilted attitude, and short rays slide it along walls and the map's
// boundary and stop its climb under a ceiling. It captures the nearest vehicle in a cone ahead and
// fires aimed bursts at it (502 and 503, simulated by every client), launches guided missiles and
// flares (600, launched by every client), keeps the missiles flying at it and warns its pilot
// (helicopter_controller_weapons.cpp). Out of armour it crashes: the kill is credited when the fall
// begins (300), the vehicle explodes at the first contact (504) (helicopter_controller_crash.cpp).
// Owned by its object; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/physics/raycast_hit.h"
#include "src/vehicles/air_sea/flight_controller.h"

class EventInfo_III;
class HelicopterAnimationController;
class ParticleSystemWrapper;
class Shell;

class HelicopterController : public FlightController {
public:
    static constexpr float SPEED_RATIO = 7.5f;
    static constexpr float ODOMETER_RATIO = 0.025f;
    static constexpr float CORRECTION_TIME = 0.5f;
    static constexpr float MAX_SHOOT_ANGLE = 25.0f;
    static constexpr float AIM_DISTANCE_RATIO = 4.0f;
    static constexpr float FALL_FORCE = 1160.0f;
    static constexpr float MORTAL_ARMOR_RATIO = 0.0f;
    // An axis that builds up or reverses moves this many times faster than one that eases off.
    static constexpr float INERTION_MULTIPLIER = 8.0f;
    static constexpr float WATER_EFFECT_DISTANCE = 35.0f;
    static constexpr float FIRE_START_HEALTH_RATIO_THRESHOLD = 0.5f;
    static constexpr float SMOKE_START_HEALTH_RATIO_THRESHOLD = 0.4f;
    static constexpr float CRASHING_Y_ROTATION_QUALIFIER = 250.0f;
    static constexpr float CRASHING_Z_ROTATION_QUALIFIER = 150.0f;
    static constexpr float CRASH_SMOOTHING_RATIO = 0.75f;
    // A fall that touches nothing this long ends as a contact.
    static constexpr float MAX_CRASH_SECONDS = 10.0f;
    static constexpr float AIM_EXTENTS_RATIO = 0.25f;
    // Degrees per Euler angle.
    static constexpr float AIM_MAX_INACCURACY_ANGLE = 0.75f;
    // "Launch IRCM" pressed this often in quick succession launches flares without a threat.
    static constexpr std::int32_t IRCM_PRESSES = 3;
    static constexpr engine::Color FIRE_START_COLOR{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color FIRE_FINAL_COLOR{1.0f, 0.47f, 0.0f, 1.0f};
    static constexpr engine::Color SMOKE_START_COLOR{0.35f, 0.35f, 0.35f, 1.0f};
    static constexpr engine::Color SMOKE_FINAL_COLOR{0.0f, 0.0f, 0.0f, 1.0f};

    // Template settings.
    engine::Ref<engine::Transform> indicatorPoint;
    engine::Ref<engine::Transform> ircmLaunchPoint;
    engine::Ref<engine::Transform> targetPoint;
    std::vector<engine::Ref<engine::Transform>> rocketLaunchPoints;
    engine::Ref<HelicopterAnimationController> animationController;
    float xSpeedRatio = 0.7f;
    float ySpeedRatio = 0.55f;
    float zSpeedRatio = 0.7f;
    float yAccelerationRatio = 0.15f;
    float xInertionRatio = 0.035f;
    float yInertionRatio = 0.25f;
    float zInertionRatio = 0.015f;
    float rotationInertionRatio = 0.2f;
    float rotationInclineRatio = 0.5f;
    float maxInclineRatio = 0.4f;
    float inclineSmooth = 0.03f;
    float minDistanceToObstacle = 10.0f;
    float shakingVelocity = 0.002f;
    float xShakingVelocity = 0.0005f;
    engine::Ref<engine::GameObject> fireEffect;
    engine::Ref<engine::GameObject> smokeEffect;
    audio::AudioClipPtr rocketGuidanceSound;
    audio::AudioClipPtr rocketThreatSound;
    audio::AudioClipPtr shootingSound;
    audio::AudioClipPtr shootingEndSound;

    // Missiles flying at this helicopter: shell id to shooter id.
    std::map<std::int32_t, std::int32_t> threats;
    std::int32_t qualityLevel = 1;
    std::int32_t currentRocketLaunchPointIndex = 0;
    std::int32_t lastAttackerId = 0;
    std::int32_t currentVictimId = -1;
    // The four smoothed axes, each -1..1.
    float xAxisAcceleration = 0.0f;
    float xAxisAltAcceleration = 0.0f;
    float yAxisAcceleration = 0.0f;
    float yAxisAltAcceleration = 0.0f;
    float input = 0.0f;
    float currentAcceleration = 0.0f;
    engine::Vector3 requiredLocalVelocity;
    std::int32_t layerMask = 0;
    float sqrMaxAimDistance = 0.0f;
    float minAimAngleCos = 0.0f;
    engine::Vector3 LastPositionAlive;
    // The fall's strength, 0 to 1, of the running crash.
    float crashStrength = 0.0f;

    // `old` moved toward `target` by `inertionRatio` × `step`; the ratio is eight times larger unless
    // the axis eases toward zero without crossing it.
    static float Accelerate(float oldSpeed, float newSpeed, float step, float inertionRatio);

    float ThrottleLevelInputAxis() const override { return 0.0f; }
    float OdometerRatioLegacy() const override { return ODOMETER_RATIO; }
    float SpeedRatioLegacy() const override { return SPEED_RATIO; }
    float CorrectionTime() const override { return CORRECTION_TIME; }
    float MaxShootAngle() const override { return MAX_SHOOT_ANGLE; }
    // The child "Turret" while none is set; it holds the shot point, the cannon end and the camera anchor.
    engine::Transform* Turret() const override;
    engine::Transform* ShotPoint() const override;
    engine::Transform* CannonEnd() const override;
    engine::Vector3 TargetPoint() const override;
    engine::Transform* IndicatorPoint() const override;
    engine::Vector3 IndicatorDeltaOffset() const override { return engine::Vector3::up() * 5.0f; }
    void UpdateBotPrefabs() override {}

    // The raw axes: turn, forward, strafe, climb; all 0 under a window.
    float XAxisControl() override;
    float YAxisControl() override;
    float XAxisAltControl() override;
    float YAxisAltControl() override;
    // The stored smoothed axes, as other parts read them; only the helicopter's own steps advance them.
    float XAxisAcceleration() const override { return xAxisAcceleration; }
    float YAxisAcceleration() const override { return yAxisAcceleration; }
    // One inertia step of a smoothed axis toward its raw axis; the number of steps per frame and
    // per physics step is part of the flight model.
    float StepXAxisAcceleration();
    float StepXAxisAltAcceleration();
    float StepYAxisAcceleration();
    float StepYAxisAltAcceleration();

    void MovePlayer() override;
    // Leaves out the flying base's warning and turn: the boundary colliders stop the helicopter.
    engine::Routine CheckOutOfMap() override;
    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;

    // --- Weapons and threats (helicopter_controller_weapons.cpp) ---
    bool FireButtonPressed() override;
    bool IsRequirePrimaryFire() override;
    bool IsRequireSecondaryFire() const override;
    bool IRCMButtonPressed() const;
    bool IsTargetOfSACLOS() const { return !threats.empty(); }
    // With `pressed` the press of "Launch IRCM" this frame: flares on a triple press, or on one
    // press under a missile threat or in the tutorial, while no window covers the battle and the
    // decoy is ready.
    bool IsRequireIRCMLaunch(bool pressed);
    // The radar's range, four times.
    float MaxAimDistance() const override;
    // Keeps a capturable target, else takes the nearest capturable vehicle; none while crashing.
    void Aiming() override;
    // Another available vehicle within `bestSqrDistance` and 25 degrees of the shot point's
    // forward; lowers `bestSqrDistance` to its own.
    bool TargetCanBeCaptured(VehicleController* vehicle, float& bestSqrDistance) override;
    bool PrimaryFire() override;
    void StartBurst() override;
    void StopBurst() override;
    // Announces a missile (only at an aimed target) or a flare launch to every client (600).
    void UseSecondaryWeapon(ShellType type);
    void SecondaryFire(ShellType shellType, std::int32_t targetId, engine::Vector3 aimPointLocalToTarget) override;
    void ApplyAvailability() override;
    void OnTargetAimed(EventId id, EventInfo* info) override;

    // --- Damage, crash and kill (helicopter_controller_crash.cpp) ---
    // The controlling copy's stored flag; elsewhere available with no armour left.
    bool IsCrashing() const override;
    void SetIsCrashing(bool value) override;
    void OnVehicleTakesDamage(EventId id, EventInfo* info) override;
    void Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) override;
    void SetDamageEffects();

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionStay(const physics::Collision& collision) override;
    void OnCollisionExit(const physics::Collision& collision) override;
    // The helicopter's own aimed-burst events replace the flying base's.
    void OnStartBurstFire(EventId, EventInfo*) override {}
    void OnStopBurstFire(EventId, EventInfo*) override {}
    // The crash begins the kill, not the armour's end.
    bool AnnouncesKillOnDamage() const override { return false; }

    // The helicopter fires from a named muzzle; the flying base's form stays callable beside it.
    using FlightController::DoPrimaryFireAsync;
    engine::Task<> DoPrimaryFireAsync(engine::Transform* muzzle, engine::Quaternion rotation);
    engine::Task<> DoSecondaryFireAsync(ShellType shellType, std::int32_t targetId);
    void OnStartBurstAimedFire(EventId id, EventInfo* info);
    void OnStopBurstAimedFire(EventId id, EventInfo* info);
    void OnSecondaryWeaponUsed(EventId id, EventInfo* info);
    void OnShellStateChanged(EventId id, EventInfo* info);
    void OnMissileThreat(EventId id, EventInfo* info);
    void OnIRCMLaunched(EventId id, EventInfo* info);
    void OnSACLOSReloaded(EventId id, EventInfo* info);
    void OnVehicleCrashing(EventId id, EventInfo* info);
    void OnHelicopterHealthChanged(EventId id, EventInfo* info);
    engine::Routine Crashing();
    engine::Routine Shaking();
    void SetWaterEffects();
    void AssignEnvironmentEffects();
    void AddAudioSources();
    // The frame's end of the own shooting loop once the fire input is let go.
    void StopShootingLoopWhenReleased();

private:
    void Subscribe(bool on);
    // The attitude of one physics step from the smoothed axes.
    void Incline(physics::Rigidbody& body);
    // The walls and ceilings within `minDistanceToObstacle` take their share of the velocity.
    void AvoidObstacles(physics::Rigidbody& body);
    // Whether a burst event names this helicopter and comes from its owner or the master.
    bool AimedBurstCounts(const EventInfo_III* burst, std::string_view what) const;
    // The contact while crashing: one kill announcement.
    void AnnounceCrashContact();
    Weapon* ReadyWeapon(ShellType type) const;

    mutable engine::Ref<engine::Transform> cannonEnd;
    physics::RaycastHit obstacleHitInfo;
    engine::Ref<ParticleSystemWrapper> waterTrailEffect;
    engine::Ref<audio::AudioSource> rocketGuidanceAudio;
    engine::Ref<audio::AudioSource> rocketThreatAudio;
    engine::Ref<audio::AudioSource> shootingAudio;
    std::optional<engine::RoutineHandle> crashingRoutine;
    std::int32_t waterMask = 0;
    bool isCrashing = false;
    bool crashContactAnnounced = false;
    bool subscribed = false;
};
