/*
 * Checks the vector helpers on small hand-worked values: unit parts along the ground and the
 * vertical, edits of one component, the NaN test and turning about a pivot.
 */
#include "src/core/vector3_extensions.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/testing/maths_near.h"

namespace {

using engine::Vector3;

// For (3, 9, 4) the ground part has length 5, giving (0.6, 0, 0.8), while the vertical part keeps
// only the sign of y. Components of a millionth count as zero instead of being stretched to length
// 1.
TEST(Vector3Extensions, IdentitiesOfHorizontalAndVerticalParts) {
    const struct {
        Vector3 in, horizontal, vertical;
    } cases[] = {
        {{0, 5, 0}, {0, 0, 0}, {0, 1, 0}},
        {{3, 9, 4}, {0.6f, 0, 0.8f}, {0, 1, 0}},
        {{1, -0.5f, 0}, {1, 0, 0}, {0, -1, 0}},
        {{0.000001f, 0.000001f, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 h = Vector3Extensions::GetHorizontalIdentity(c.in);
        const Vector3 v = Vector3Extensions::GetVerticalIdentity(c.in);
        EXPECT_NEAR(h.x, c.horizontal.x, 1e-6f);
        EXPECT_NEAR(h.z, c.horizontal.z, 1e-6f);
        EXPECT_EQ(h.y, 0.0f);
        EXPECT_EQ(v.y, c.vertical.y);
    }
}

TEST(Vector3Extensions, ComponentEditsAndNaN) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(Vector3Extensions::SetAxes(v, Axes::Y, 7).y, 7.0f);
    EXPECT_EQ(Vector3Extensions::AddZ(v, 1).z, 4.0f);
    EXPECT_EQ(Vector3Extensions::SetX(v, 0).x, 0.0f);
    EXPECT_FALSE(Vector3Extensions::IsNaNAny(v));
    EXPECT_TRUE(Vector3Extensions::IsNaNAny({1, std::nanf(""), 0}));
}

TEST(Vector3Extensions, RotatesAboutThePivot) {
    // The offset from the pivot is (1, 0, 0); 90 degrees about y turn it to (0, 0, -1), and adding
    // the pivot gives (1, 0, 0).
    const Vector3 r = Vector3Extensions::RotatePointAroundPivot({2, 0, 1}, {1, 0, 1}, {0, 90, 0});
    EXPECT_NEAR(r.x, 1.0f, 1e-5f);
    EXPECT_NEAR(r.z, 0.0f, 1e-5f);
}

}  // namespace
