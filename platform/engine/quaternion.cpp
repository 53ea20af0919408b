/*
 * Converts rotations between quaternions, Euler angles, axis and angle, and direction vectors, and
 * interpolates between them. Degrees are turned into half-angle radians on the way in and back on
 * the way out. Look rotations go through a basis matrix or, when that is degenerate, the shortest
 * turn between two directions. The clamped interpolations and RotateTowards limit t and pass it to
 * the unclamped ones, which flip one input where needed to take the shorter arc.
 */
#include "platform/engine/quaternion.h"

namespace engine {

namespace {

// An angle in degrees brought into 0..360; a value that rounds up to 360 reads as 0.
float WrapDegrees(float degrees) {
    const float wrapped = Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The rotation whose matrix has the unit, orthogonal columns right, up and forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // For a rotation matrix the trace is 4w² - 1, so a positive trace means |w| > 0.5 and s = 4w
    // is a good divisor. The other branches divide by four times the x, y or z component,
    // whichever has the largest diagonal entry. Half a turn about Y has the diagonal -1, 1, -1: s
    // is 4, y is 1 and w is 0.
    const float trace = r.x + u.y + f.z;
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    if (r.x > u.y && r.x > f.z) {
        const float s = Mathf::Sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        const float s = Mathf::Sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    const float s = Mathf::Sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{Mathf::Sin(hx), 0.0f, 0.0f, Mathf::Cos(hx)};
    const Quaternion qy{0.0f, Mathf::Sin(hy), 0.0f, Mathf::Cos(hy)};
    const Quaternion qz{0.0f, 0.0f, Mathf::Sin(hz), Mathf::Cos(hz)};
    // The rightmost factor acts first: Z, then X, then Y. eulerAngles relies on this order.
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    // Entries of the rotation matrix Ry * Rx * Rz that isolate each angle.
    const float m12 = 2.0f * (y * z - w * x);  // -sin(x)
    float ex;
    float ey;
    float ez;
    // The limit lies about a quarter of a degree from straight up or down; beyond it the atan2
    // arguments for Y and Z get too small to trust.
    if (Mathf::Abs(m12) < 0.99999f) {
        // Euler(30, 0, 0) has x = 0.2588 and w = 0.9659, so m12 is -0.5 and asin gives 30 degrees
        // back.
        ex = Mathf::Asin(-m12);
        ey = Mathf::Atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = Mathf::Atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, so all of it goes to Y.
        ex = m12 < 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        ey = Mathf::Atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = Mathf::Sin(half);
    return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    // Rounding can push w slightly past 1, where acos gives NaN.
    const float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * Mathf::Acos(cw) * Mathf::Rad2Deg;
    const float s = Mathf::Sqrt(1.0f - cw * cw);
    // s is the sine of the half angle. Near 0 or 360 degrees it vanishes and the axis is
    // undefined, so X is given instead of a division by almost zero.
    axis = s < 1e-4f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    const Vector3 r = Vector3::Cross(upwards, f).normalized();
    if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward(), f);
    // The second cross product rebuilds the up vector, so `upwards` need not be square to forward.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    if (d < -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis square to from.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // When `from` lies along X the first cross product is zero, so Y is used instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(d's angle) and 1 + d is one plus its cosine; normalised,
    // these are the sine and cosine of half the angle. At 90 degrees both are 1 and become 0.7071.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q count as the same rotation, and the minimum keeps acos in
    // its domain.
    const float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Rotations less than about 0.16 degrees apart read as 0, which makes RotateTowards finish
    // exactly on its target.
    return d > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = Dot(q, q);
    // A zero quaternion has no inverse and comes back unchanged instead of dividing by zero.
    if (n == 0.0f) return q;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = Mathf::Sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        // -b is the same rotation as b, but lies on the near side of a, so the blend takes the
        // shorter way.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // Nearly the same rotation: the sine below would vanish, and the chord is the arc anyway.
    if (cosine > 0.9995f) return LerpUnclamped(a, b, t);
    const float theta = Mathf::Acos(cosine);
    const float s = Mathf::Sin(theta);
    const float wa = Mathf::Sin((1.0f - t) * theta) / s;
    const float wb = Mathf::Sin(t * theta) / s;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Only the upper end is capped, so it cannot overshoot. At 90 degrees apart, a step of 30
    // gives t = 1/3 and -30 gives -1/3, which turns away.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
