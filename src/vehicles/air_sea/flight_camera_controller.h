// `FlightCameraController`: the battle camera of the flying titles. Its own transform is a rig that
// follows the flying vehicle in view (in step with physics, the killer late in the frame) with
// smoothed turns; the main camera hangs under it at the vehicle's `cameraPosition`. The field of
// view widens above a speed share, narrows on an aimed target, a rise in speed shakes the view a
// little, a shell hit shakes it toward the attacker for a quarter to half a second and other damage
// shows a short screen noise. Sits on the map's camera object; main thread only.
//
// Handles, from creation at priority 3, `TargetAimed`, `TankTakesDamage` and `ShellHit`, and the
// base's events from the own vehicle's appearance.
#pragma once

#include <optional>

#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "src/fx/cameras/battle_camera.h"

class FlightController;

class FlightCameraController : public BattleCamera {
public:
    // The live flight camera, or null.
    static FlightCameraController* FlightCamInstance();

    float accelerationThreshold = 0.35f;
    float acceleratedCamFOV = 72.0f;
    // Degrees per second.
    float accelerationFOVChangeSpeed = 250.0f;
    float damageShakingAmplitude = 0.3f;
    // Curve lengths per second.
    float damageShakingSpeedMin = 2.0f;
    float damageShakingSpeedMax = 4.0f;
    engine::AnimationCurve damageShakingCurve;
    float accelerationShakingAmplitudePosition = 0.05f;
    float accelerationShakingAmplitudeLook = 1.0f;
    float accelerationAccumulationMultiplier = 7.0f;
    float accelerationAccumulationDecreaseSpeed = 0.8f;
    engine::AnimationCurve accelerationShakingCurveX;
    engine::AnimationCurve accelerationShakingCurveY;
    // Interpolation factors per physics step.
    float rotationSmooth = 0.1f;
    float childRotationSmooth = 0.25f;
    float noiseDuration = 0.6f;
    float OnTargetAimedFOV = 45.0f;
    engine::Ref<engine::GameObject> noiseEffect;
    // The field of view at a return to the own vehicle, and the spring shake of the subclasses.
    float respawnedCamFOV = 180.0f;
    float shakingStartSpeed = 10.0f;
    float accelerationRatio = 1.0f;
    float vibrationFadeRatio = 0.99f;

    bool IsDamageShaking() const { return isDamageShaking; }
    engine::Vector3 InitialCamPosition() const { return initialCamPosition; }
    FlightController* FlightInView() const { return flightInView.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void OnZoomBtn() override {}
    void CamRegularMotion() override;
    void ShowKillerMotion() override;
    void ZoomMotion() override {}
    void SetAccelerationFOV();
    // Starts a hit shake along the world direction unless one runs.
    void DamageShake(engine::Vector3 direction);
    virtual void SwitchOffShaking();
    void SwitchNoise(bool active);

protected:
    void Init(EventId id, EventInfo* info) override;
    void OnVehicleKilled(EventId id, EventInfo* info) override;
    void SwitchToMyVehicle() override;
    void SwitchToKiller() override;
    void OnTargetAimed(EventId id, EventInfo* info) override;
    void OnBattleEnd(EventId id, EventInfo* info) override;
    virtual void OnShellHit(EventId id, EventInfo* info);
    virtual engine::Routine DamageShaking(engine::Vector3 direction);
    void SetIsDamageShaking(bool value) { isDamageShaking = value; }

private:
    void OnTankTakesDamage(EventId id, EventInfo* info);
    engine::Routine ScreenNoiseAppearing();
    void StopRoutines();

    bool isDamageShaking = false;
    engine::Vector3 initialCamPosition;
    engine::Quaternion initialCamRototation;
    engine::Ref<FlightController> myFlight;
    engine::Ref<FlightController> flightInView;
    bool noiseIsOnScreen = false;
    float previousAccelerationProgress = 0.0f;
    float accumulatedAcceleration = 0.0f;
    float defaultCamFOVTemporary = 60.0f;
    std::optional<engine::RoutineHandle> damageShakeRoutine;
    std::optional<engine::RoutineHandle> screenNoiseRoutine;
    bool isSwitchToKiller = false;
};
