#include "platform/engine/random.h"

#include <chrono>

namespace engine {

Random::State Random::Seeded(uint32_t seed) {
    // Spreads one word over four with the multiplier of the classic linear seeding; never all zero.
    State s;
    s.s0 = seed;
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Random::State Random::state_ =
    Random::Seeded(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

void Random::InitState(int seed) { state_ = Seeded(static_cast<uint32_t>(seed)); }

uint32_t Random::Next() {
    const uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

float Random::value() { return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max) { return Mathf::LerpUnclamped(min, max, value()); }

int Random::Range(int min, int max) {
    if (min == max) return min;
    // Widened: the span of two ints can exceed what an int holds.
    const int64_t lo = min;
    const int64_t hi = max;
    if (hi > lo) return static_cast<int>(lo + static_cast<int64_t>(Next() % static_cast<uint64_t>(hi - lo)));
    return static_cast<int>(lo - static_cast<int64_t>(Next() % static_cast<uint64_t>(lo - hi)));
}

Vector3 Random::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float r = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * Mathf::Cos(angle), r * Mathf::Sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    // The cube root spreads points evenly through the volume, not bunched at the centre.
    const Vector3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vector2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float r = Mathf::Sqrt(value());
    return {r * Mathf::Cos(angle), r * Mathf::Sin(angle)};
}

Quaternion Random::rotation() {
    const float u1 = value();
    const float a = 2.0f * Mathf::PI * value();
    const float b = 2.0f * Mathf::PI * value();
    const float s1 = Mathf::Sqrt(1.0f - u1);
    const float s2 = Mathf::Sqrt(u1);
    return Quaternion::Normalize({s1 * Mathf::Sin(a), s1 * Mathf::Cos(a), s2 * Mathf::Sin(b), s2 * Mathf::Cos(b)});
}

}  // namespace engine
