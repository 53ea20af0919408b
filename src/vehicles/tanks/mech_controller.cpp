/*
 * Passes the input axes to a walking machine's animator and upper body once a frame. Update reads
 * them through virtual methods, so a subclass can supply other input without changing it.
 */
#include "src/vehicles/tanks/mech_controller.h"

#include <cmath>

#include "platform/engine/animator.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/core/input.h"

bool MechController::FireButtonPressed() { return Kroval::Input::GetButtonDown("Fire Primary"); }
float MechController::TurretAxisControl() { return Kroval::Input::GetAxis("Turret Rotation"); }
float MechController::XAxisControl() { return Kroval::Input::GetAxis("Turn Left/Right"); }
float MechController::YAxisControl() { return Kroval::Input::GetAxis("Move Forward/Backward"); }

void MechController::Update() {
    if (engine::Animator* model = animator.Get()) {
        model->SetFloat("Turn", XAxisControl() * turnSpeed);
        model->SetFloat("Walk", YAxisControl() * walkSpeed);
    }
    const float turn = TurretAxisControl();
    if (engine::Transform* upper = body.Get(); upper != nullptr && std::fabs(turn) >= 1e-6f) {
        // Scaled by frame time, unlike the animator values above: full input at speed 100 turns 2
        // degrees in a 0.02 s frame.
        upper->Rotate(engine::Vector3::up(), turn * bodyRotationSpeed * engine::Time::deltaTime(), engine::Space::Self);
    }
    // Reacts to the press, not to holding the key, so each press is one step.
    if (engine::Input::GetKeyDown(engine::KeyCode::KeypadPlus)) Tune(kTuningStep);
    if (engine::Input::GetKeyDown(engine::KeyCode::KeypadMinus)) Tune(-kTuningStep);
}

// Adds the same amount to all three: one plus from the defaults gives 1.05, 1.05 and 100.05.
void MechController::Tune(float step) {
    walkSpeed += step;
    turnSpeed += step;
    bodyRotationSpeed += step;
}

KR_COMPONENT(MechController, KR_FIELD(walkSpeed), KR_FIELD(turnSpeed), KR_FIELD(bodyRotationSpeed), KR_FIELD(body),
             KR_FIELD(animator));
