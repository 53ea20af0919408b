// `FlightController`: the base of the flying vehicles. It keeps the speeds that the subclasses
// drive once a frame (`SetOwnSpeed`, `SetCopySpeed`) and the camera, the instruments and the
// moving parts read; the steering input (on-screen axes or the device's tilt); the cannon with its
// heat, its muzzle points in turn and its burst events (206 and 207), which other clients turn into
// local shots; the static gun sight; the out-of-map watch that warns, turns the vehicle back toward
// the map centre and beyond the outer box respawns it; the turn-back manoeuvre (`UpdateTurnBack`)
// and the reset of the flight state at respawn (flight_controller_fire.cpp holds the cannon, the
// watch and the life cycle). Never placed on a template by itself. Owned by its vehicle object;
// main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/vehicles/air_sea/turn_back_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

class Shell;

class FlightController : public VehicleController {
public:
    // The own vehicle reaches full speed from standstill in this many seconds.
    static constexpr float ACCELERATION_RATIO = 3.0f;
    static constexpr float MAX_SHOOT_ANGLE = 20.0f;
    static constexpr float CORRECTION_TIME = 0.5f;
    // Degrees: the turn toward the map centre ends this close to it.
    static constexpr float MAP_CENTER_ANGLE = 25.0f;

    // Template settings.
    engine::Ref<engine::Transform> shipTransform;
    // World units per second; the throttle's zero maps to it.
    float minSpeed = 0.0f;
    float acceleration = 5.0f;
    float checkOutOfMapDelay = 2.0f;
    float gunHeatPerShot = 0.1f;
    float coolingSpeed = 0.3f;
    // Degrees per second of every levelling turn.
    float stabilizationSpeed = 60.0f;
    float accelerometerDeadZone = 0.15f;
    std::vector<audio::AudioClipPtr> shotSounds;
    std::vector<audio::AudioClipPtr> collisionSounds;
    float minEnginePitch = 1.0f;
    float minEngineVolume = 0.5f;
    float maxEnginePitch = 2.75f;
    float maxEngineVolume = 1.25f;
    float ratioEnginePitchXY = 0.08f;
    // The flight camera's local offset behind the vehicle.
    engine::Vector3 cameraPosition{0.0f, 5.0f, -20.0f};
    TurnBackData turnBackData;

    // Flight state.
    std::int32_t currentShotPointIndex = 0;
    float currentSpeed = 10.0f;
    // -1 slowing, 0 steady, +1 speeding up.
    float accelerationDirection = 0.0f;
    float requiredSpeed = 1.0f;
    bool outOfMapRotated = false;
    engine::Vector3 worldMapCenterDirection;

    float CurrentSpeed() override { return currentSpeed; }
    float TargetSpeed() const { return requiredSpeed; }
    float AccelerationProgress() const;
    // Where the speed lies between the minimum and the maximum; 0 when the two are equal.
    float PureAccelerationProgress() const;
    // The input axis "Accelerator"; the helicopter has none.
    virtual float ThrottleLevelInputAxis() const;

    float MaxShootAngle() const override { return MAX_SHOOT_ANGLE; }
    float CorrectionTime() const override { return CORRECTION_TIME; }
    bool NeedCorrectAimY() const override { return false; }
    float VertAimCapture() const override { return 17.0f; }
    float HorizAimCapture() const override { return 25.5f; }
    engine::Transform* Turret() const override { return turret; }

    // Roll or turn, and pitch: 0 under a window, else the tilt or the axes "Turn Left/Right" and
    // "Turn Up/Down" (inverted by the player's choice).
    float XAxisControl() override;
    float YAxisControl() override;
    // The device's tilt in whole degrees from the calibrated position; 0 outside ±90.
    static std::int32_t GetAccelerometerAngleForScreenDimension(bool isHorizontal);
    float NormalizeAccelerometerAngle(bool isHorizontal) const;
    // The tilt steering of one axis: 0 inside the dead zone.
    float GetAccelerometerValForScreenDimmension(bool isHorizontal) const;

    // The gun's heat, which the battle interface shows as its reload.
    float WeaponReloadingProgress() const;
    float GetHeating(ShellType shellType) const override;
    float GetCooling(ShellType shellType) const override;
    // The shot's damage: no random factor and no critical hit.
    std::int32_t CalcDamage(std::int32_t attack, bool critHit) override;
    bool PrimaryFire() override;
    void StartBurst() override;
    void StopBurst() override;
    // A random clip of `shotSounds`, else the base's.
    audio::AudioClipPtr ShotSound() const;
    void SetEngineNoise(float t) override;
    // The aim point 2000 ahead, on the title's sight module or else the interface's plain sight.
    void MoveStaticGunsight();
    // Whether `vehicle` may be captured within `bestSqrDistance`, which a capture lowers to its
    // own; none may without a capture rule.
    virtual bool TargetCanBeCaptured(VehicleController* /*vehicle*/, float& /*bestSqrDistance*/) { return false; }
    // Keeps a capturable target, else takes the nearest capturable vehicle within the square root
    // of `sqrMaxDistance`: a player's sight over it, `TargetAimed` on a change; none is released.
    void AimAtCapturable(float sqrMaxDistance);
    void CalcParameters() { acceleration = MaxSpeed() / ACCELERATION_RATIO; }
    bool IsFireLesson() const;

    engine::Task<> OnNetInstantiate(net::MessageInfo info) override;

protected:
    void OnDestroy() override;

    // With `continuousFire` set "Fire Primary" or "Launch IRCM" is held, else one of them went down
    // this frame.
    bool PrimaryOrDecoyPressed() const;
    // Every shell pool loads again at the new graphics quality (the own vehicle's handler of 118).
    void OnQualityLevelChanged(EventId id, EventInfo* info);

    // The own speed step of a frame: toward the throttle's speed by `acceleration` per second.
    void SetOwnSpeed(float throttle);
    // A copy's speed step toward its streamed speed; it reads as speeding up also while slowing.
    void SetCopySpeed();
    // The frame's speed step of an available vehicle: the own one places the static gun sight and
    // follows the throttle, a copy follows its stream and fires while its owner's burst lasts.
    void StepSpeeds();
    // A shell of `name` from its pool, placed; null, with the failure logged, when none comes.
    static engine::Task<Shell*> TakeShell(std::string name, engine::Vector3 position, engine::Quaternion rotation);
    struct TakenShell {
        Shell* shell = nullptr;
        ShellFacts facts;
    };
    // The shell of the description of `type`, placed, with that description's facts; no shell
    // without a description or when none comes.
    static engine::Task<TakenShell> TakeShellOfType(ShellType type, engine::Vector3 position, engine::Quaternion rotation);
    // What every shot shows: the flash at `position` (following `follow` when set), the shooting
    // animation; the vehicle takes over the shell's continuous-fire flag.
    void ShowShot(engine::Vector3 position, engine::Quaternion rotation, engine::Transform* follow, bool shellContinuousFire);
    // One cannon shot from the next muzzle point.
    virtual engine::Task<> DoPrimaryFireAsync();
    virtual void OnTankRespawned(EventId id, EventInfo* info);
    virtual void OnStartBurstFire(EventId id, EventInfo* info);
    virtual void OnStopBurstFire(EventId id, EventInfo* info);
    virtual engine::Routine CheckOutOfMap();
    virtual engine::Routine RotateToMapCenter();
    // Turns the body toward the map centre by one frame's share; true once within 25 degrees.
    bool TurnToMapCenterStep();
    // Turns the body toward `target` by one frame's share of `stabilizationSpeed`.
    void TurnStep(engine::Quaternion target);
    // One such turn toward level wings, keeping heading and pitch; returns the level rotation.
    engine::Quaternion LevelStep();

    // The own main vehicle's turn back: "Turn Around" starts it while it waits, then one step a
    // frame until it ends level, facing the other way.
    void UpdateTurnBack();
    // The manoeuvre reloads from the moment the own vehicle enters the battle.
    void OnMainTankAppeared(EventId id, EventInfo* info) override;
    // Killed in a turn, it reloads from the moment of death.
    void OnTankKilledForMain(EventId id, EventInfo* info) override;

private:
    // False when every target has been reached.
    bool TurnBackRotationStep();
    // Whether a burst event for `playerId` with `shellType` counts for this vehicle; logs a refusal.
    bool BurstCounts(std::int32_t playerId, std::int32_t shellType, std::string_view what) const;
};

// The base's template settings, registered by each flying vehicle (the base is never a component).
#define KR_FLIGHT_CONTROLLER_FIELDS                                                                         \
    KR_FIELD(shipTransform), KR_FIELD(minSpeed), KR_FIELD(acceleration), KR_FIELD(checkOutOfMapDelay),     \
        KR_FIELD(gunHeatPerShot), KR_FIELD(coolingSpeed), KR_FIELD(stabilizationSpeed),                    \
        KR_FIELD(accelerometerDeadZone), KR_FIELD(shotSounds), KR_FIELD(collisionSounds),                  \
        KR_FIELD(minEnginePitch), KR_FIELD(minEngineVolume), KR_FIELD(maxEnginePitch),                     \
        KR_FIELD(maxEngineVolume), KR_FIELD(ratioEnginePitchXY), KR_FIELD(cameraPosition)
