/*
 * Checks the path, sample, raycast and area queries on a mesh that the fixture bakes from the
 * shared test scene before each test. The expected numbers follow from that scene: a wall along z
 * 0 that ends at x 10, a "Jump" strip past it, and an island beyond the ground's edge. The last
 * test uses no fixture, so it sees the answers given when no mesh is active.
 */
#include "platform/nav/nav_mesh.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/nav/nav_area.h"
#include "tests/nav/test_scene.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/maths_near.h"

namespace {

using engine::Vector3;
using nav::NavArea;
using nav::NavMesh;
using nav::NavMeshHit;
using nav::NavMeshPath;
using nav::NavMeshPathStatus;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// An area's number is its bit position in a mask, for queries and for the mask a hit reports.
constexpr int32_t kWalkableOnly = 1 << NavArea::kWalkable;

class NavMeshTest : public kr_test::EngineTest {
protected:
    void SetUp() override {
        nav_test::MakeTestScene();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test queries a mesh
        // that was not baked.
        ASSERT_NE(nav_test::MakeSurface()->mesh(), nullptr);
    }
    NavMeshPath path;
};

// The x at which a segment crosses z = 0, or nothing when it does not.
std::optional<float> CrossingOfZ0(Vector3 a, Vector3 b) {
    // A z of exactly 0 counts as north, so a corner on the line gives one crossing, not two. Equal
    // z values also leave here, which keeps the division below from dividing by zero. From (8, -2)
    // to (14, 1) in x and z the result is 8 + 6 * 2/3 = 12.
    if ((a.z < 0.0f) == (b.z < 0.0f)) return std::nullopt;
    return a.x + (b.x - a.x) * (-a.z / (b.z - a.z));
}

TEST_F(NavMeshTest, CompletePathGoesRoundTheWallWithCornersInOrder) {
    const Vector3 from{0.0f, 0.0f, -10.0f}, to{0.0f, 0.0f, 10.0f};
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.corners();
    // The two ends and at least one bend; a straight line would run through the wall.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_TRUE(kr_test::Near(corners.front(), from, 0.2f));
    EXPECT_TRUE(kr_test::Near(corners.back(), to, 0.2f));
    // Round the wall's end: the one crossing of z 0 lies past x 10, and the corners before it are
    // south of the wall, those after it north.
    int crossings = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        if (const auto x = CrossingOfZ0(corners[i - 1], corners[i])) {
            EXPECT_GT(*x, 10.0f);
            ++crossings;
        }
    }
    EXPECT_EQ(crossings, 1);
}

TEST_F(NavMeshTest, RampLeadsOntoThePlatform) {
    ASSERT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, 15.0f}, {-15.0f, 2.0f, 15.0f}, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // The height shows that the path ends on the platform and not on the ground beneath it.
    EXPECT_NEAR(path.corners().back().y, 2.0f, 0.3f);
}

TEST_F(NavMeshTest, AreaMaskKeepsThePathOffOtherAreas) {
    // The only way past the wall is the "Jump" strip; without it the path stops short.
    ASSERT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 10.0f}, kWalkableOnly, path));
    // A partial path still returns true, so callers must read the status to learn whether the goal
    // was reached.
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners().back().z, 0.0f);
    EXPECT_EQ(NavMesh::AreaAt({15.0f, 0.0f, 0.0f}), NavArea::kJump);
    EXPECT_EQ(NavMesh::AreaAt({0.0f, 0.0f, -10.0f}), NavArea::kWalkable);
    EXPECT_EQ(NavMesh::AreaAt({100.0f, 0.0f, 0.0f}), -1);
}

TEST_F(NavMeshTest, PathTowardsTheIslandIsPartialAndEndsAtTheNearestEdge) {
    ASSERT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, -10.0f}, {45.0f, 0.0f, 0.0f}, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    // The ground's last walkable x on the island's side, after erosion by the agent's radius.
    EXPECT_NEAR(path.corners().back().x, 19.5f, 0.5f);
}

TEST_F(NavMeshTest, BadEndsGiveAnInvalidPathWithoutCorners) {
    const Vector3 on{0.0f, 0.0f, -10.0f};
    // Each case pairs one bad end with the good point, so the refusal can only come from the bad
    // one.
    const struct {
        const char* what;
        Vector3 from, to;
    } cases[] = {
        {"start off the mesh", {200.0f, 0.0f, 200.0f}, on},
        {"end off the mesh", on, {0.0f, 0.0f, 300.0f}},
        {"start far below", {0.0f, -50.0f, -10.0f}, on},
        {"start not a number", {kNaN, 0.0f, 0.0f}, on},
        {"end infinite", on, {std::numeric_limits<float>::infinity(), 0.0f, 0.0f}},
        {"end huge", on, {1e30f, 1e30f, -1e30f}},
    };
    for (const auto& c : cases) {
        // Plants a stale corner, so the empty list below proves that a failed query clears what
        // the path held.
        path.corners().push_back({1.0f, 2.0f, 3.0f});
        EXPECT_FALSE(NavMesh::CalculatePath(c.from, c.to, NavArea::kAllAreas, path)) << c.what;
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid) << c.what;
        EXPECT_TRUE(path.corners().empty()) << c.what;
    }
}

TEST_F(NavMeshTest, EditedCornersStayUntilTheNextQuery) {
    ASSERT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, -10.0f}, {5.0f, 0.0f, -12.0f}, NavArea::kAllAreas, path));
    // corners() hands out the path's own list, so edits persist until a query refills it.
    path.corners()[0] = {7.0f, 7.0f, 7.0f};
    EXPECT_TRUE(kr_test::Near(path.corners()[0], {7.0f, 7.0f, 7.0f}));
    ASSERT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, -10.0f}, {5.0f, 0.0f, -12.0f}, NavArea::kAllAreas, path));
    EXPECT_TRUE(kr_test::Near(path.corners()[0], {0.0f, 0.0f, -10.0f}, 0.2f));
    // Clearing also resets the status, so a path without corners does not still claim to be
    // complete.
    path.ClearCorners();
    EXPECT_TRUE(path.corners().empty());
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinItsDistance) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({3.0f, 1.5f, -3.0f}, hit, 2.0f, NavArea::kAllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_TRUE(kr_test::Near(hit.position, {3.0f, 0.0f, -3.0f}, 0.2f));
    EXPECT_NEAR(hit.distance, 1.5f, 0.2f);
    EXPECT_EQ(hit.mask, kWalkableOnly);

    // Beside the island, 3 m off its edge (eroded by the agent's radius).
    ASSERT_TRUE(NavMesh::SamplePosition({37.0f, 0.0f, 0.0f}, hit, 5.0f, NavArea::kAllAreas));
    EXPECT_NEAR(hit.position.x, 40.5f, 0.3f);

    // The same two points as above with a shorter reach: the nearest floor is 1.5 m and 3.5 m
    // away, so 1 m finds neither. The hit flag, true until now, must be reset.
    for (const Vector3 point : {Vector3{3.0f, 1.5f, -3.0f}, Vector3{37.0f, 0.0f, 0.0f}}) {
        EXPECT_FALSE(NavMesh::SamplePosition(point, hit, 1.0f, NavArea::kAllAreas));
        EXPECT_FALSE(hit.hit);
    }
    EXPECT_FALSE(NavMesh::SamplePosition({kNaN, 0.0f, 0.0f}, hit, 5.0f, NavArea::kAllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({0.0f, 0.0f, 0.0f}, hit, -1.0f, NavArea::kAllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({0.0f, 0.0f, 0.0f}, hit, kNaN, NavArea::kAllAreas));
    // So far out that squared distances would overflow.
    EXPECT_FALSE(NavMesh::SamplePosition({1e30f, 0.0f, 0.0f}, hit, 1e32f, NavArea::kAllAreas));
    // A huge distance still finds the mesh.
    EXPECT_TRUE(NavMesh::SamplePosition({0.0f, 500.0f, 0.0f}, hit, 3000.0f, NavArea::kAllAreas));
    // Only the "Jump" strip passes this mask.
    ASSERT_TRUE(NavMesh::SamplePosition({0.0f, 0.0f, -5.0f}, hit, 20.0f, 1 << NavArea::kJump));
    // The strip starts at x 10, so the search passes over the nearer walkable ground that the mask
    // shuts out.
    EXPECT_GE(hit.position.x, 10.0f);
}

TEST_F(NavMeshTest, RaycastStopsAtTheWall) {
    NavMeshHit hit;
    // Raycast returns true when the ray is blocked, the reverse of the other queries, where true
    // means found.
    EXPECT_TRUE(NavMesh::Raycast({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 10.0f}, hit, NavArea::kAllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, -1.0f, 0.3f);
    EXPECT_TRUE(kr_test::Near(hit.normal, {0.0f, 0.0f, -1.0f}, 0.05f));
    // From z -10 to the mesh's edge at z -1, which lies short of the wall because of the agent's
    // radius.
    EXPECT_NEAR(hit.distance, 9.0f, 0.3f);

    EXPECT_FALSE(NavMesh::Raycast({0.0f, 0.0f, -10.0f}, {5.0f, 0.0f, -15.0f}, hit, NavArea::kAllAreas));
    EXPECT_FALSE(hit.hit);

    // A start off the mesh counts as blocked at once, with the hit at the start itself. Ends that
    // are not numbers or are huge count as blocked too.
    EXPECT_TRUE(NavMesh::Raycast({200.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -10.0f}, hit, NavArea::kAllAreas));
    EXPECT_TRUE(kr_test::Near(hit.position, {200.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(NavMesh::Raycast({0.0f, 0.0f, -10.0f}, {kNaN, 0.0f, 0.0f}, hit, NavArea::kAllAreas));
    EXPECT_TRUE(NavMesh::Raycast({0.0f, 0.0f, -10.0f}, {1e30f, 0.0f, 1e30f}, hit, NavArea::kAllAreas));
}

TEST(NavMeshWithoutMeshTest, QueriesFindNothing) {
    NavMeshPath path;
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::CalculatePath({}, {1.0f, 0.0f, 0.0f}, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(NavMesh::SamplePosition({}, hit, 10.0f, NavArea::kAllAreas));
    // With no mesh the ray reads as blocked, so a caller does not take the way to be clear.
    EXPECT_TRUE(NavMesh::Raycast({}, {1.0f, 0.0f, 0.0f}, hit, NavArea::kAllAreas));
    EXPECT_EQ(NavMesh::AreaAt({}), -1);
}

}  // namespace
