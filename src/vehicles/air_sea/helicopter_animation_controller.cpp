/*
 * Passes the helicopter's AccelerationProgress to the rotors as one Rotate call per Receive; the
 * helicopter is looked up once in Awake, and while it is missing nothing spins, whereas a missing
 * rotor is merely skipped.
 */
#include "src/vehicles/air_sea/helicopter_animation_controller.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/vehicles/air_sea/helicopter_controller.h"
#include "src/vehicles/air_sea/rotor.h"

KR_COMPONENT(HelicopterAnimationController, KR_FIELD(rotors));

void HelicopterAnimationController::Awake() { helicopterController = gameObject()->GetComponent<HelicopterController>(); }

void HelicopterAnimationController::Receive() {
    if (const HelicopterController* helicopter = helicopterController.Get()) SpinRotors(helicopter->AccelerationProgress());
}

void HelicopterAnimationController::SpinRotors(float value) {
    for (const engine::Ref<Rotor>& rotor : rotors) {
        if (Rotor* part = rotor.Get()) part->Rotate(value);
    }
}
