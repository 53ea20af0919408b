// `TransmissionControllerUG`: the Ugrastan tank's transmission: its wheels spin with the tank's
// throttle acceleration (with its steering when it turns on the spot) and steer with its steering.
// Found beside a `TankControllerUG` (a bot's included). A component on the tank; main thread only.
#pragma once

#include "platform/engine/ref.h"
#include "src/vehicles/parts/transmission_controller.h"

class TankControllerUG;

class TransmissionControllerUG : public TransmissionController {
public:
    float SpinRatio() const override { return TANK_SPIN_RATIO; }
    void Receive() override;

    engine::Ref<TankControllerUG> tankController;

protected:
    void Awake() override;
};
