// 4x4 float matrix of the engine: object-to-world transforms (translation, rotation, scale) and
// their inverses. Fields are mRC (row R, column C), stored column by column. Points are columns:
// M * p. A plain value; any thread. == compares column by column with Vector4's ==.
#pragma once

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"

namespace engine {

struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3) {
        SetColumn(0, column0);
        SetColumn(1, column1);
        SetColumn(2, column2);
        SetColumn(3, column3);
    }

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Element by row and column, each 0..3.
    constexpr float operator()(int row, int column) const { return this->*Field(row + column * 4); }
    constexpr float& operator()(int row, int column) { return this->*Field(row + column * 4); }
    // Element by index 0..15 in storage order (column by column).
    constexpr float operator[](int index) const { return this->*Field(index); }
    constexpr float& operator[](int index) { return this->*Field(index); }

    constexpr Vector4 GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
    constexpr Vector4 GetRow(int i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }
    constexpr void SetColumn(int i, Vector4 c) {
        for (int r = 0; r < 4; ++r) (*this)(r, i) = c[r];
    }
    constexpr void SetRow(int i, Vector4 r) {
        for (int c = 0; c < 4; ++c) (*this)(i, c) = r[c];
    }
    constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }

    // Translation, then rotation, then scale as a transform applies them to a point: T * R * S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
    static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
    static Matrix4x4 Scale(Vector3 v) { return TRS(Vector3::zero(), Quaternion::identity(), v); }

    float determinant() const;
    // The inverse; the zero matrix when this one has none.
    Matrix4x4 inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    constexpr Matrix4x4 transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }

    // Point through the full matrix, divided by the resulting w (for projections).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Point through an affine matrix: rotation, scale and translation, no projection.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                m20 * p.x + m21 * p.y + m22 * p.z + m23};
    }
    // Direction through the matrix: rotation and scale, no translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }

private:
    static constexpr float Matrix4x4::*Field(int index) {
        constexpr float Matrix4x4::*kFields[16] = {&Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
                                                   &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
                                                   &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
                                                   &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
        return kFields[index & 15];
    }
};

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
        }
    }
    return r;
}

constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {Vector4::Dot(m.GetRow(0), v), Vector4::Dot(m.GetRow(1), v), Vector4::Dot(m.GetRow(2), v),
            Vector4::Dot(m.GetRow(3), v)};
}

constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) && a.GetColumn(2) == b.GetColumn(2) &&
           a.GetColumn(3) == b.GetColumn(3);
}
constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine
