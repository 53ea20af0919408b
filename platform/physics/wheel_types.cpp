/*
 * Registers the two stored wheel records with their fields, and evaluates a friction curve as two
 * smooth pieces followed by a flat tail.
 */
#include "platform/physics/wheel_types.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"

namespace physics {

KR_RECORD(JointSpring, KR_FIELD(spring), KR_FIELD(damper), KR_FIELD(targetPosition));
KR_RECORD(WheelFrictionCurve, KR_FIELD(extremumSlip), KR_FIELD(extremumValue), KR_FIELD(asymptoteSlip),
          KR_FIELD(asymptoteValue), KR_FIELD(stiffness));

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::fabs(slip);
    float value = asymptoteValue;
    if (s < extremumSlip && extremumSlip > 0.0f) {
        // Smooth rise with zero slope at the extremum.
        const float t = s / extremumSlip;
        value = extremumValue * t * (2.0f - t);
    } else if (s < asymptoteSlip && asymptoteSlip > extremumSlip) {
        const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        // Smoothstep is flat at both ends, so the pieces join without a kink: with the default
        // forward curve, slip 0.6 gives t = 0.5 and a value of 0.75.
        value = engine::Mathf::Lerp(extremumValue, asymptoteValue, t * t * (3.0f - 2.0f * t));
    }
    return value * stiffness;
}

}  // namespace physics
