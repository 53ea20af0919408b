/*
 * Checks that a ray scales its direction to length 1, both when it is built and when the direction
 * is set later.
 */
#include "platform/engine/ray.h"

#include <gtest/gtest.h>

#include "tests/testing/maths_near.h"

namespace engine {
namespace {

using kr_test::Near;

TEST(RayTest, DirectionStaysUnit) {
    Ray r{{1, 0, 0}, {0, 0, 5}};
    EXPECT_EQ(r.direction(), Vector3::forward());
    // Distance counts along the unit direction: 2 gives z = 2, where the raw (0, 0, 5) would give
    // 10.
    EXPECT_EQ(r.GetPoint(2), (Vector3{1, 0, 2}));
    r.SetDirection({3, 0, 4});
    EXPECT_TRUE(Near(r.direction(), {0.6f, 0, 0.8f}));
}

}  // namespace
}  // namespace engine
