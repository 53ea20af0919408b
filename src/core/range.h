// A float range with interpolation, clamping and sign choice: sound pitch and volume ranges,
// missile and torpedo speeds, ship gears. Nothing enforces min <= max. A plain value; any thread.
#pragma once

#include <limits>
#include <string>

namespace Kroval::Range {

class Range {
public:
    Range() = default;
    Range(float min, float max) : min(min), max(max) {}

    float Min() const { return min; }
    float Max() const { return max; }
    // Between the bounds by `f` clamped to 0..1.
    float Lerp(float f) const;
    bool IsInRange(float f) const { return min <= f && f <= max; }
    float Diff() const { return max - min; }
    float Clamp(float value) const { return value < min ? min : (value > max ? max : value); }
    // max for a positive value, min for a negative one, else (0 or NaN) the default.
    float GetBySignNumber(float value, float defaultValue) const {
        return value > 0.0f ? max : (value < 0.0f ? min : defaultValue);
    }
    // Uniform between the bounds, both included, from the engine's random source (not the game's).
    float Random() const;
    // "[min;max]".
    std::string ToString() const;

    float min = std::numeric_limits<float>::lowest();
    float max = std::numeric_limits<float>::max();
};

}  // namespace Kroval::Range
