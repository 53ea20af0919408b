// Four-component float vector of the engine (shader parameters, homogeneous points, matrix columns).
// A plain value; any thread. == means approximately equal: squared distance below 1e-10.
#pragma once

#include "platform/engine/mathf.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace engine {

// Length, dot product and interpolation treat w just like the other three components; nothing here
// gives it a homogeneous meaning. What needs a square root is not constexpr, the rest is.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Length at or below which normalized() returns zero; Project does not use it.
    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Leaves w at its default of 0, so a homogeneous point, which needs w = 1, must use the
    // four-argument form.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Narrower vectors widen with zeros; narrowing back is explicit.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Component by index, 0 x, 1 y, 2 z; any other index reads w.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    // Returns a reference, so a write through an index past 3 or below 0 lands in w.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    Vector4 normalized() const;
    // A vector too short to normalize is overwritten with zero, not left as it was.
    void Normalize() { *this = normalized(); }
    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    // Clamping t keeps the result between a and b; the unclamped form extrapolates, so t = 1.5
    // between 0 and 10 gives 15.
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // Dividing by the squared length of b means b need not be a unit vector: for a = (3, 4, 0, 0)
    // and b = (2, 0, 0, 0), f is 6 / 4 = 1.5 and the result (3, 0, 0, 0). The zero test is exact,
    // so a short b still counts unless its square underflows to 0.
    static constexpr Vector4 Project(Vector4 a, Vector4 b) {
        const float sqr = Dot(b, b);
        if (sqr == 0.0f) return zero();
        const float f = Dot(a, b) / sqr;
        return {b.x * f, b.y * f, b.z * f, b.w * f};
    }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
// Does not check d, so callers such as normalized() rule out zero first.
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
// Being approximate, this is not transitive: a may equal b and b equal c while a differs from c. A
// vector holding NaN or an infinity is unequal even to itself, since the difference is NaN.
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

}  // namespace engine
