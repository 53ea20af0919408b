/*
 * Divides the product of the axes by an angle-dependent root: axes 4 and 2 give 4 at 0 degrees, 2
 * at 90.
 */
#include "src/core/kroval_math_f.h"

#include <cmath>

namespace Kroval {

float MathF::RadiusEllipse(float bigAxis, float littleAxis, float angle) {
    const float radians = angle * 0.017453292f;
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    return bigAxis * littleAxis / std::sqrt(bigAxis * bigAxis * s * s + littleAxis * littleAxis * c * c);
}

}  // namespace Kroval
