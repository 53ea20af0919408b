/*
 * Turns the propeller about an axis fixed in its own frame, by a caller's input or, when idle,
 * from Update.
 */
#include "src/vehicles/air_sea/propeller.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

void Propeller::Update() {
    // At the default idle speed this gives 800 × 0.8 = 640 degrees per second.
    if (idleSpinning) Rotate(idleSpeed * engine::Time::deltaTime());
}

void Propeller::Rotate(float value) {
    engine::Transform* self = transform();
    const float angle = value * SPIN_RATIO;
    self->RotateAround(self->position(), self->TransformDirection(axis), inverseSpinning ? -angle : angle);
}

KR_COMPONENT(Propeller, KR_FIELD(inverseSpinning), KR_FIELD(idleSpinning), KR_FIELD(idleSpeed), KR_FIELD(axis));
