/*
 * Checks the matrix type against values worked out by hand: building from a move, a turn and a
 * scale, inverting, element access and projection of points. Each test makes its own matrix, so no
 * state is shared between them. Vectors are treated as columns and the translation sits in the
 * last column; the expected numbers rest on that.
 */
#include "platform/engine/matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/testing/maths_near.h"

namespace engine {
namespace {

using kr_test::Near;

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // (1,0,0) scaled to (2,0,0), yawed to (0,0,-2), moved to (1,2,1).
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({1, 0, 0}), {1, 2, 1}));
    EXPECT_TRUE(Near(m.MultiplyPoint({1, 0, 0}), {1, 2, 1}));
    EXPECT_TRUE(Near(m.MultiplyVector({1, 0, 0}), {0, 0, -2}));
    EXPECT_TRUE(Near(m.GetPosition(), {1, 2, 3}));
    // With w = 1 the translation counts: z = 1 is scaled to 2, yawed onto +x, then moved by
    // (1,2,3) to (3,2,3).
    EXPECT_TRUE(Near(m * Vector4{0, 0, 1, 1}, {3, 2, 3, 1}));
}

TEST(Matrix4x4Test, Inverse) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 1, 0.5f});
    EXPECT_EQ(m * m.inverse(), Matrix4x4::identity());
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({4, 5, 6})), {4, 5, 6}));
    EXPECT_EQ(Matrix4x4::Translate({1, 2, 3}).inverse(), Matrix4x4::Translate({-1, -2, -3}));
    EXPECT_EQ(Matrix4x4::Scale({2, 4, 8}).inverse(), Matrix4x4::Scale({0.5f, 0.25f, 0.125f}));
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
    // No inverse: the zero matrix rather than infinities.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, ElementsRowsAndColumns) {
    Matrix4x4 m = Matrix4x4::identity();
    m(0, 3) = 5;
    m.SetRow(1, {1, 2, 3, 4});
    EXPECT_FLOAT_EQ(m.m03, 5.0f);
    // The flat index runs down the columns: column 3, row 0 is 3 * 4 + 0 = 12.
    EXPECT_FLOAT_EQ(m[12], 5.0f);
    EXPECT_EQ(m.GetColumn(3), (Vector4{5, 4, 0, 1}));
    EXPECT_EQ(m.transpose().GetRow(3), (Vector4{5, 4, 0, 1}));
    EXPECT_FLOAT_EQ(m.transpose()(3, 1), 4.0f);
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity();
    m.m32 = 1;  // w = z
    m.m33 = 0;
    // Here w = z = 2, so (2,4,2) is halved. MultiplyPoint3x4 leaves the bottom row out and does
    // not divide.
    EXPECT_TRUE(Near(m.MultiplyPoint({2, 4, 2}), {1, 2, 1}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({2, 4, 2}), {2, 4, 2}));
}

}  // namespace
}  // namespace engine
