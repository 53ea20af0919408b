/*
 * Converts driving values into wheel rotation and steering. Awake collects the wheels, and each
 * Receive or ReceiveTank call then makes one step through Spin and Turn. Those steps use no frame
 * time, so spin and steering speed both follow the call rate. Wheels destroyed later stay in the
 * list as empty references and are skipped.
 */
#include "src/vehicles/parts/transmission_controller.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "src/vehicles/cars/car_controller.h"
#include "src/vehicles/parts/engine_controller.h"
#include "src/vehicles/parts/wheel.h"

void TransmissionController::Awake() {
    carController = gameObject()->GetComponent<CarController>();
    wheels.clear();
    is4WD = true;
    for (Wheel* wheel : gameObject()->GetComponentsInChildren<Wheel>(true)) {
        wheels.emplace_back(wheel);
        // One wheel without the Driving flag makes this false for good.
        is4WD = is4WD && wheel->CheckMode(Wheel::Mode::Driving);
    }
}

void TransmissionController::Spin(float value) {
    if (EngineController::IsNearZero(value)) return;
    // At the car's ratio of 2.8 a value of 10 gives 28 degrees, or -28 with inverse set.
    const float angle = SpinRatio() * value * (inverse ? -1.0f : 1.0f);
    for (const engine::Ref<Wheel>& ref : wheels) {
        Wheel* wheel = ref.Get();
        if (wheel == nullptr) continue;
        if (wheel->CheckMode(Wheel::Mode::Driven) && !wheel->IsTouchedSomething()) continue;
        wheel->transform()->Rotate(engine::Vector3::right(), angle, engine::Space::Self);
    }
}

void TransmissionController::Turn(float value) {
    for (const engine::Ref<Wheel>& ref : wheels) {
        if (Wheel* wheel = ref.Get()) wheel->Turn(value);
    }
}

void TransmissionController::Receive() {
    CarController* car = carController.Get();
    if (car == nullptr) return;
    const EngineController* engine = car->engineController.Get();
    isCanMove = car->IsOnGround() && std::fabs(car->HorizontalTransformVelocity()) >= 0.01f;
    currentDrivingSpinSpeed = car->IsBraking() || engine == nullptr ? 0.0f : engine->Torque();
    Spin(currentDrivingSpinSpeed);
    requiredTurnValue = car->JoystickXAxis();
    // Covers an eighth of the gap per call: from 0 towards 1 it goes 0.125, 0.234, 0.330.
    currentTurnValue = engine::Mathf::Lerp(currentTurnValue, requiredTurnValue, STEERING_SMOOTHNESS_RATIO);
    Turn(currentTurnValue);
    if (is4WD) return;
    const bool still = !isCanMove || car->IsHandBraking() || car->IsBraking() || car->IsTankTurning();
    currentDrivenSpinSpeed = still ? 0.0f : car->CurrentSpeed();
    Spin(currentDrivenSpinSpeed);
}

void TransmissionController::ReceiveTank(const VehicleController& tank) {
    float throttle = tank.YAxisAcceleration();
    const float steering = tank.XAxisAcceleration();
    requiredTurnValue = steering;
    // Turning on the spot has no throttle, so the steering stands in for it: throttle 0 and
    // steering 0.6 spin the wheels at 0.6.
    if (!EngineController::IsNearZero(steering) && EngineController::IsNearZero(throttle)) throttle = steering;
    Spin(throttle);
    currentTurnValue = engine::Mathf::Lerp(currentTurnValue, requiredTurnValue, TANK_STEERING_SMOOTHNESS_RATIO);
    Turn(currentTurnValue);
}

KR_COMPONENT(TransmissionController, KR_FIELD(inverse));
