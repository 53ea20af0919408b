// `TransmissionController`: makes a ground vehicle's wheels look driven. It spins its `Wheel`s
// about their axles and steers them; the car's transmission works from the engine torque, the
// car's speed and its steering, once a driving step (`Receive`). The tank titles' variants
// (transmission_controller_lk.h, transmission_controller_ug.h) drive it from their tank's axis
// accelerations instead. Visual only: the simulation never reads it. A component beside the vehicle's
// controller; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class CarController;
class VehicleController;
class Wheel;

class TransmissionController : public engine::Behaviour {
public:
    static constexpr float SPIN_RATIO = 2.8f;
    static constexpr float STEERING_SMOOTHNESS_RATIO = 0.125f;
    static constexpr float TANK_SPIN_RATIO = 8.0f;
    static constexpr float TANK_STEERING_SMOOTHNESS_RATIO = 0.5f;

    // Degrees of wheel turn per unit of spin value.
    virtual float SpinRatio() const { return SPIN_RATIO; }
    // Turns every free wheel and every driven wheel that touches something about its axle; the
    // angle is per call, so its visual rate follows how often it is called.
    void Spin(float value);
    void Turn(float value);
    // One transmission step of the car.
    virtual void Receive();

    bool inverse = false;
    float currentTurnValue = 0.0f;
    float requiredTurnValue = 0.0f;
    bool isCanMove = false;
    float currentDrivingSpinSpeed = 0.0f;
    float currentDrivenSpinSpeed = 0.0f;
    engine::Ref<CarController> carController;
    std::vector<engine::Ref<Wheel>> wheels;
    // Every wheel drives (also with no wheels at all).
    bool is4WD = true;

protected:
    // The set-up: the car beside it and the wheels below it.
    void Awake() override;
    // The tank variants' step from the tank's smoothed throttle and steering.
    void ReceiveTank(const VehicleController& tank);
};
