// Small shape maths of vehicles and cameras: the radius of an ellipse in a direction (ship turret
// limits, the hangar camera's orbit). Stateless; any thread.
#pragma once

namespace Kroval {

struct MathF {
    // Distance from the centre to the ellipse at `angle` degrees from the big axis.
    static float RadiusEllipse(float bigAxis, float littleAxis, float angle);
};

}  // namespace Kroval
