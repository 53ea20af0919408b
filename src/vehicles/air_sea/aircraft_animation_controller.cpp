/*
 * Animates an aircraft from its controller's state: propellers, ailerons and a shake of the body.
 * `Start` gathers the parts and the body's rest position, and each `Receive` call then pushes the
 * current values to them. Only the main aircraft gets ailerons and shake; others just spin their
 * propellers.
 */
#include "src/vehicles/air_sea/aircraft_animation_controller.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "src/vehicles/air_sea/aircraft_controller.h"
#include "src/vehicles/air_sea/propeller.h"

void AircraftAnimationController::Start() {
    aircraftController = gameObject()->GetComponent<AircraftController>();
    for (Aileron* aileron : gameObject()->GetComponentsInChildren<Aileron>(true)) ailerons.emplace_back(aileron);
    for (Propeller* propeller : gameObject()->GetComponentsInChildren<Propeller>(true)) propellers.emplace_back(propeller);
    // Must follow the controller lookup above, because `Body()` picks the transform through it.
    initialBodyLocalPosition = Body()->localPosition();
}

engine::Transform* AircraftAnimationController::Body() const {
    const AircraftController* aircraft = aircraftController.Get();
    engine::Transform* ship = aircraft != nullptr ? aircraft->shipTransform.Get() : nullptr;
    return ship != nullptr ? ship : transform();
}

void AircraftAnimationController::Receive() {
    AircraftController* aircraft = aircraftController.Get();
    if (aircraft == nullptr) return;
    if (!aircraft->IsAvailable()) {
        // Puts the body back at rest, so it isn't left at its last shake offset while the aircraft
        // is unavailable.
        RestoreValues();
        return;
    }
    const bool own = aircraft->IsMain();
    SpinPropeller(own ? aircraft->TargetSpeed() : aircraft->CurrentSpeed());
    if (!own) return;
    requiredVerticalTurnValue = aircraft->YAxisControl();
    // Closes a fixed share of the gap on each call, with no frame time involved, so the smoothing
    // pace depends on how often `Receive` runs.
    currentVerticalTurnValue =
        engine::Mathf::Lerp(currentVerticalTurnValue, requiredVerticalTurnValue, STEERING_SMOOTHNESS_RATIO);
    requiredHorizontalTurnValue = aircraft->XAxisControl();
    currentHorizontalTurnValue =
        engine::Mathf::Lerp(currentHorizontalTurnValue, requiredHorizontalTurnValue, STEERING_SMOOTHNESS_RATIO);
    TurnAilerons(Steering::Horizontal, currentHorizontalTurnValue);
    TurnAilerons(Steering::Vertical, currentVerticalTurnValue);
    // The offset is added to the stored rest position, so the shake can't drift. It grows with
    // speed and vanishes at speed 0.
    Body()->SetLocalPosition(initialBodyLocalPosition +
                             engine::Random::onUnitSphere() * (aircraft->CurrentSpeed() * SHAKING_RATIO));
}

void AircraftAnimationController::SpinPropeller(float value) {
    // A speed of practically zero leaves the propellers as they are.
    if (std::fabs(value) <= 1e-6f) return;
    for (const engine::Ref<Propeller>& propeller : propellers) {
        if (Propeller* part = propeller.Get()) part->Rotate(value);
    }
}

void AircraftAnimationController::TurnAilerons(Steering steering, float value) {
    for (const engine::Ref<Aileron>& aileron : ailerons) {
        if (Aileron* part = aileron.Get()) part->Turn(steering, value);
    }
}

void AircraftAnimationController::RestoreValues() { Body()->SetLocalPosition(initialBodyLocalPosition); }

KR_COMPONENT(AircraftAnimationController);
