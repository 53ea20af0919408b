/*
 * Turns the rotor in place about one of its own axes; idle and driven steps both end in Spin,
 * which applies the direction.
 */
#include "src/vehicles/air_sea/rotor.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

void Rotor::Update() {
    if (idleSpinning) Rotate();
}

// With a spinRatio of 1 this is 576 × 0.25 = 144 degrees per second.
void Rotor::Rotate() { Spin(spinRatio * MIN_SPIN_SPEED * IDLE_SPIN_RATIO * engine::Time::deltaTime()); }

void Rotor::Rotate(float value) {
    // A share of 0.5 gives about 792 degrees per second, before spinRatio.
    const float speed = engine::Mathf::Lerp(MIN_SPIN_SPEED, MAX_SPIN_SPEED, std::clamp(value, 0.0f, 1.0f));
    Spin(speed * spinRatio * engine::Time::deltaTime());
}

void Rotor::Spin(float degrees) {
    engine::Transform* self = transform();
    self->RotateAround(self->position(), GetAxisVector(turnOver), inverseSpinning ? -degrees : degrees);
}

engine::Vector3 Rotor::GetAxisVector(TurnAxis axis) const {
    const engine::Transform* self = transform();
    switch (axis) {
        case TurnAxis::Y:
            return self->up();
        case TurnAxis::Z:
            return self->forward();
        case TurnAxis::X:
        // A value outside the enum falls back to the X axis.
        default:
            return self->right();
    }
}

KR_COMPONENT(Rotor, KR_FIELD(inverseSpinning), KR_FIELD(idleSpinning), KR_FIELD(turnOver), KR_FIELD(spinRatio));
