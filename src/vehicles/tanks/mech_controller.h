// `MechController`: a walking machine's driver. Every frame it turns the input actions into its
// animation's "Turn" and "Walk" parameters and turns its upper body; the keypad plus and minus
// keys tune its three speeds in steps of 0.05, with nothing to keep them positive. It is no
// vehicle controller and nothing else calls it. Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class MechController : public engine::Behaviour {
public:
    static constexpr float kTuningStep = 0.05f;

    // "Fire Primary" in the frame it went down, then the three axes by their action names.
    virtual bool FireButtonPressed();
    virtual float TurretAxisControl();
    virtual float XAxisControl();
    virtual float YAxisControl();

    float walkSpeed = 1.0f;
    float turnSpeed = 1.0f;
    // Degrees per second at full input.
    float bodyRotationSpeed = 100.0f;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Animator> animator;

protected:
    void Update() override;

private:
    void Tune(float step);
};
