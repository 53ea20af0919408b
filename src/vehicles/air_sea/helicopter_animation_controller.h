// `HelicopterAnimationController`: spins a helicopter's rotors, told once per physics step by the
// helicopter on its object: between 576 and 1008 degrees per second by its speed share. Takes its
// helicopter when it is created. A component of the vehicle template; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class HelicopterController;
class Rotor;

class HelicopterAnimationController : public engine::Behaviour {
public:
    std::vector<engine::Ref<Rotor>> rotors;

    // One step: every rotor spins by the helicopter's speed share.
    void Receive();
    void SpinRotors(float value);

protected:
    void Awake() override;

private:
    engine::Ref<HelicopterController> helicopterController;
};
