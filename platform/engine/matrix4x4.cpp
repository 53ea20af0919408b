#include "platform/engine/matrix4x4.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m;
    m.m00 = (1.0f - 2.0f * (yy + zz)) * scale.x;
    m.m10 = 2.0f * (xy + wz) * scale.x;
    m.m20 = 2.0f * (xz - wy) * scale.x;
    m.m01 = 2.0f * (xy - wz) * scale.y;
    m.m11 = (1.0f - 2.0f * (xx + zz)) * scale.y;
    m.m21 = 2.0f * (yz + wx) * scale.y;
    m.m02 = 2.0f * (xz + wy) * scale.z;
    m.m12 = 2.0f * (yz - wx) * scale.z;
    m.m22 = (1.0f - 2.0f * (xx + yy)) * scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    m.m33 = 1.0f;
    return m;
}

namespace {

// The 2x2 minors of the top two and bottom two rows, shared by the determinant and the inverse.
struct Minors {
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;

    explicit Minors(const Matrix4x4& m)
        : s0(m.m00 * m.m11 - m.m10 * m.m01),
          s1(m.m00 * m.m12 - m.m10 * m.m02),
          s2(m.m00 * m.m13 - m.m10 * m.m03),
          s3(m.m01 * m.m12 - m.m11 * m.m02),
          s4(m.m01 * m.m13 - m.m11 * m.m03),
          s5(m.m02 * m.m13 - m.m12 * m.m03),
          c0(m.m20 * m.m31 - m.m30 * m.m21),
          c1(m.m20 * m.m32 - m.m30 * m.m22),
          c2(m.m20 * m.m33 - m.m30 * m.m23),
          c3(m.m21 * m.m32 - m.m31 * m.m22),
          c4(m.m21 * m.m33 - m.m31 * m.m23),
          c5(m.m22 * m.m33 - m.m32 * m.m23) {}

    float determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

}  // namespace

float Matrix4x4::determinant() const { return Minors(*this).determinant(); }

Matrix4x4 Matrix4x4::inverse() const {
    const Minors k(*this);
    const float det = k.determinant();
    if (det == 0.0f) return zero();
    const float inv = 1.0f / det;
    Matrix4x4 r;
    r.m00 = (m11 * k.c5 - m12 * k.c4 + m13 * k.c3) * inv;
    r.m01 = (-m01 * k.c5 + m02 * k.c4 - m03 * k.c3) * inv;
    r.m02 = (m31 * k.s5 - m32 * k.s4 + m33 * k.s3) * inv;
    r.m03 = (-m21 * k.s5 + m22 * k.s4 - m23 * k.s3) * inv;
    r.m10 = (-m10 * k.c5 + m12 * k.c2 - m13 * k.c1) * inv;
    r.m11 = (m00 * k.c5 - m02 * k.c2 + m03 * k.c1) * inv;
    r.m12 = (-m30 * k.s5 + m32 * k.s2 - m33 * k.s1) * inv;
    r.m13 = (m20 * k.s5 - m22 * k.s2 + m23 * k.s1) * inv;
    r.m20 = (m10 * k.c4 - m11 * k.c2 + m13 * k.c0) * inv;
    r.m21 = (-m00 * k.c4 + m01 * k.c2 - m03 * k.c0) * inv;
    r.m22 = (m30 * k.s4 - m31 * k.s2 + m33 * k.s0) * inv;
    r.m23 = (-m20 * k.s4 + m21 * k.s2 - m23 * k.s0) * inv;
    r.m30 = (-m10 * k.c3 + m11 * k.c1 - m12 * k.c0) * inv;
    r.m31 = (m00 * k.c3 - m01 * k.c1 + m02 * k.c0) * inv;
    r.m32 = (-m30 * k.s3 + m31 * k.s1 - m32 * k.s0) * inv;
    r.m33 = (m20 * k.s3 - m21 * k.s1 + m22 * k.s0) * inv;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector3 a = MultiplyPoint3x4(p);
    const float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    if (w == 0.0f) return a;
    return a / w;
}

}  // namespace engine
