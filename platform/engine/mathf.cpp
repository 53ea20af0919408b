#include "platform/engine/mathf.h"

namespace engine {

float Mathf::Round(float f) {
    const float r = std::round(f);  // halves away from zero
    if (Abs(f - std::trunc(f)) == 0.5f) return 2.0f * std::round(f * 0.5f);
    return r;
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // A critically damped spring, integrated with a Taylor approximation of exp(-omega * dt).
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target; resting on it means no speed (also when no time passed).
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

namespace {

// Integer hash of a lattice point, so the noise needs no permutation table.
uint32_t HashPoint(int32_t ix, int32_t iy) {
    uint32_t h = static_cast<uint32_t>(ix) * 0x8da6b343u ^ static_cast<uint32_t>(iy) * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// Dot product of the lattice point's gradient (one of eight unit directions) with the offset.
float Gradient(uint32_t hash, float dx, float dy) {
    constexpr float d = 0.70710678f;
    constexpr float kGx[8] = {1.0f, -1.0f, 0.0f, 0.0f, d, -d, d, -d};
    constexpr float kGy[8] = {0.0f, 0.0f, 1.0f, -1.0f, d, d, -d, -d};
    const uint32_t i = hash & 7u;
    return kGx[i] * dx + kGy[i] * dy;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    // Beyond 2^16 the lattice repeats; keeps the integer parts in range for any finite input.
    x = std::fmod(x, 65536.0f);
    y = std::fmod(y, 65536.0f);
    if (std::isnan(x) || std::isnan(y)) return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int32_t ix = static_cast<int32_t>(fx);
    const int32_t iy = static_cast<int32_t>(fy);
    const float dx = x - fx;
    const float dy = y - fy;
    const float n00 = Gradient(HashPoint(ix, iy), dx, dy);
    const float n10 = Gradient(HashPoint(ix + 1, iy), dx - 1.0f, dy);
    const float n01 = Gradient(HashPoint(ix, iy + 1), dx, dy - 1.0f);
    const float n11 = Gradient(HashPoint(ix + 1, iy + 1), dx - 1.0f, dy - 1.0f);
    const float u = Fade(dx);
    const float v = Fade(dy);
    const float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // Unit gradients keep n within +-sqrt(1/2).
    return Clamp01(0.5f + n * 0.70710678f);
}

}  // namespace engine
