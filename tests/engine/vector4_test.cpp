/*
 * Checks four-dimensional vector arithmetic and the conversions to and from three dimensions with
 * hand-worked values.
 */
#include "platform/engine/vector4.h"

#include <gtest/gtest.h>

#include "tests/testing/maths_near.h"

namespace engine {
namespace {

using kr_test::Near;

TEST(Vector4Test, BasicsAndConversions) {
    // The squares 1, 4, 4 and 16 add up to 25.
    EXPECT_FLOAT_EQ((Vector4{1, 2, 2, 4}).magnitude(), 5.0f);
    EXPECT_TRUE(Near((Vector4{0, 0, 3, 4}).normalized(), {0, 0, 0.6f, 0.8f}));
    EXPECT_FLOAT_EQ(Vector4::Dot({1, 2, 3, 4}, {4, 3, 2, 1}), 20.0f);
    // Widening fills the fourth component with 0, and narrowing drops it without dividing by it.
    EXPECT_EQ(Vector4(Vector3{1, 2, 3}), (Vector4{1, 2, 3, 0}));
    EXPECT_EQ(static_cast<Vector3>(Vector4{1, 2, 3, 4}), (Vector3{1, 2, 3}));
    EXPECT_TRUE(Near(Vector4::Lerp({0, 0, 0, 0}, {2, 4, 6, 8}, 0.5f), {1, 2, 3, 4}));
    // The dot product 8 over the squared length 4 gives 2, and twice the axis has 4 in its last
    // component.
    EXPECT_TRUE(Near(Vector4::Project({1, 2, 3, 4}, {0, 0, 0, 2}), {0, 0, 0, 4}));
    EXPECT_TRUE(Near(Vector4::MoveTowards({0, 0, 0, 0}, {0, 0, 0, 10}, 1), {0, 0, 0, 1}));
}

}  // namespace
}  // namespace engine
