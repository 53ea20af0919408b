/*
 * Checks that obstacles cut holes into the active navigation mesh and that the holes follow them
 * when they move, stop, are switched off or outlive a rebuild. Each effect is measured through a
 * path: Detour asks for the straight run from kFrom to kTo and reports how far the answer bends
 * away. Carving happens during a frame, so a change to an obstacle reaches the paths only after
 * Frames has run. The last test uses ground of its own and looks for the holes directly.
 */
#include "platform/nav/nav_mesh_obstacle.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "tests/nav/test_scene.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::Vector3;
using nav::NavMesh;
using nav::NavMeshObstacle;
using nav::NavMeshObstacleShape;
using nav::NavMeshPath;

// The open south half of the test scene: a straight run along z -10.
const Vector3 kFrom{-15.0f, 0.0f, -10.0f};
const Vector3 kTo{5.0f, 0.0f, -10.0f};
// Seconds per frame: the 0.2 m per frame used below is 0.2 / 0.02 = 10 m/s.
constexpr float kStep = 0.02f;

class NavMeshObstacleTest : public kr_test::EngineTest {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use `surface`
    // without a check.
    void SetUp() override {
        nav_test::MakeTestScene();
        surface = nav_test::MakeSurface();
        ASSERT_NE(surface->mesh(), nullptr);
    }

    // The obstacle does not carve yet when this returns, so a test can still change its shape,
    // size or thresholds before the next frame. A height of 2 at y 1 makes it stand on the ground
    // at y 0.
    NavMeshObstacle* MakeObstacle(Vector3 position, Vector3 size, float yawDegrees = 0.0f) {
        engine::GameObject* object = engine::GameObject::Create("Obstacle");
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(engine::Quaternion::Euler(0.0f, yawDegrees, 0.0f));
        auto* obstacle = object->AddComponent<NavMeshObstacle>();
        obstacle->size = size;
        obstacle->carving = true;
        return obstacle;
    }

    // How far the path strays from the straight line between kFrom and kTo.
    float Detour() {
        // Looking at the corners is enough: between two corners the path is straight and strays no
        // further than the worse of them. An undisturbed run gives 0.
        EXPECT_TRUE(NavMesh::CalculatePath(kFrom, kTo, nav::NavArea::kAllAreas, path));
        float most = 0.0f;
        for (const Vector3& corner : path.corners()) most = std::max(most, std::fabs(corner.z - kFrom.z));
        return most;
    }

    nav::NavMeshSurface* surface = nullptr;
    NavMeshPath path;
};

TEST_F(NavMeshObstacleTest, ObstacleAcrossTheWayMakesThePathGoRoundUntilSwitchedOff) {
    EXPECT_LT(Detour(), 0.1f);
    // It covers z -14 to -6 around the line at z -10, so a path round either end strays at least 4
    // m, the bound used below.
    NavMeshObstacle* obstacle = MakeObstacle({-5.0f, 1.0f, -10.0f}, {1.0f, 2.0f, 8.0f});
    Frames(1, kStep);
    EXPECT_TRUE(obstacle->isCarving());
    EXPECT_GT(Detour(), 4.0f);

    obstacle->SetEnabled(false);
    // The flag drops at once, but the hole stays in the mesh until the next frame.
    EXPECT_FALSE(obstacle->isCarving());
    Frames(1, 0.01f);  // no fixed step in this frame: the frame's own update restores the tiles
    EXPECT_LT(Detour(), 0.1f);

    obstacle->SetEnabled(true);
    Frames(1, kStep);
    EXPECT_GT(Detour(), 4.0f);
}

// The turned box covers the same ground as the first one, so it shows that rotation counts. The
// bound of 3 m suits the narrowest case, the capsule, whose radius is 3; its size is left at zero
// and must not matter.
TEST_F(NavMeshObstacleTest, EveryShapeCarvesItsOwnSpace) {
    const struct {
        const char* what;
        NavMeshObstacleShape shape;
        Vector3 size;
        float yaw;
        float radius;
    } cases[] = {
        {"box across the way", NavMeshObstacleShape::Box, {1.0f, 2.0f, 8.0f}, 0.0f, 0.0f},
        {"box along the way, turned across", NavMeshObstacleShape::Box, {8.0f, 2.0f, 1.0f}, 90.0f, 0.0f},
        {"capsule", NavMeshObstacleShape::Capsule, {}, 0.0f, 3.0f},
    };
    for (const auto& c : cases) {
        NavMeshObstacle* obstacle = MakeObstacle({-5.0f, 1.0f, -10.0f}, c.size, c.yaw);
        obstacle->shape = c.shape;
        obstacle->radius = c.radius;
        obstacle->height = 2.0f;
        Frames(1, kStep);
        EXPECT_GT(Detour(), 3.0f) << c.what;
        // The obstacle goes at once and the frame after it closes the hole, so the next case
        // starts on open ground.
        engine::Object::DestroyImmediate(obstacle->gameObject());
        Frames(1, kStep);
        EXPECT_LT(Detour(), 0.1f) << c.what;
    }
    // A box along the way, not turned, leaves room beside it.
    MakeObstacle({-5.0f, 1.0f, -14.0f}, {8.0f, 2.0f, 1.0f});
    // The box covers z -14.5 to -13.5, which leaves the line at z -10 clear by 3.5 m.
    Frames(1, kStep);
    EXPECT_LT(Detour(), 0.1f);
}

TEST_F(NavMeshObstacleTest, CarvingOnlyStationaryWaitsUntilTheObstacleStandsStill) {
    NavMeshObstacle* obstacle = MakeObstacle({-5.0f, 1.0f, -30.0f}, {1.0f, 2.0f, 8.0f});
    obstacle->carveOnlyStationary = true;
    // Drives north across the way at 10 m/s, then stops on it.
    for (int step = 0; step < 100; ++step) {
        // A hundred steps of 0.2 m lead from z -30 to -10, right onto the line.
        obstacle->transform()->Translate(0.0f, 0.0f, 0.2f, engine::Space::World);
        Frames(1, kStep);
        EXPECT_FALSE(obstacle->isCarving()) << step;
    }
    // After 20 still frames, 0.4 s, it must not carve yet; after 30, 0.6 s, it must. The waiting
    // time therefore has to lie between the two.
    Frames(20, kStep);
    EXPECT_FALSE(obstacle->isCarving());
    Frames(10, kStep);
    EXPECT_TRUE(obstacle->isCarving());
    EXPECT_GT(Detour(), 4.0f);
}

TEST_F(NavMeshObstacleTest, MovingObstacleCarvesAgainPastItsThreshold) {
    NavMeshObstacle* obstacle = MakeObstacle({-5.0f, 1.0f, -10.0f}, {1.0f, 2.0f, 8.0f});
    obstacle->carveOnlyStationary = false;
    obstacle->carvingMoveThreshold = 1.0f;
    Frames(1, kStep);
    EXPECT_GT(Detour(), 4.0f);
    // Below the threshold the hole stays where it was carved.
    obstacle->transform()->SetPosition({-5.0f, 1.0f, -10.9f});
    // The move is 0.9 m, under the threshold of 1. Carved anew, the north edge would lie at z
    // -6.9, only 3.1 m from the line, while the old hole still reaches 4 m.
    Frames(1, kStep);
    EXPECT_GT(Detour(), 4.0f);
    // A move of 15 m passes the threshold. The new hole covers z 1 to 9, and the open line shows
    // that the old one was closed.
    obstacle->transform()->SetPosition({-5.0f, 1.0f, 5.0f});
    Frames(1, kStep);
    EXPECT_TRUE(obstacle->isCarving());
    EXPECT_LT(Detour(), 0.1f);
}

TEST_F(NavMeshObstacleTest, ObstacleAtAPlaceThatIsNoNumberCarvesNothingUntilItIsBack) {
    NavMeshObstacle* obstacle = MakeObstacle({-5.0f, 1.0f, -10.0f}, {1.0f, 2.0f, 8.0f});
    obstacle->carveOnlyStationary = false;
    Frames(1, kStep);
    // NaN is unequal to everything and never above a threshold, and 1e30 is a real number far
    // beyond the mesh. In both cases the hole already carved must go as well, so the way is open
    // again.
    for (const float bad : {std::nanf(""), 1e30f}) {
        obstacle->transform()->SetPosition({bad, 1.0f, -10.0f});
        Frames(1, kStep);
        EXPECT_FALSE(obstacle->isCarving());
        EXPECT_LT(Detour(), 0.1f);
    }
    obstacle->transform()->SetPosition({-5.0f, 1.0f, -10.0f});
    Frames(1, kStep);
    EXPECT_GT(Detour(), 4.0f);
}

TEST_F(NavMeshObstacleTest, ObstaclesCarveTheNewMeshAfterARebuild) {
    MakeObstacle({-5.0f, 1.0f, -10.0f}, {1.0f, 2.0f, 8.0f});
    Frames(1, kStep);
    ASSERT_TRUE(surface->BuildNavMesh());
    // Measured before a frame runs: the new mesh starts without holes, and the obstacle carves
    // itself in during the next frame.
    EXPECT_LT(Detour(), 0.1f);
    Frames(1, kStep);
    EXPECT_GT(Detour(), 4.0f);
}

TEST_F(NavMeshObstacleTest, AFullMeshRefusesFurtherObstaclesOnce) {
    // The limit is part of the baked data, so it takes effect only with the rebuild.
    surface->settings.maxObstacles = 1;
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshObstacle* first = MakeObstacle({-5.0f, 1.0f, -10.0f}, {1.0f, 2.0f, 8.0f});
    NavMeshObstacle* second = MakeObstacle({-5.0f, 1.0f, 10.0f}, {1.0f, 2.0f, 8.0f});
    // Several frames run so that an error repeated per frame would be counted more than once.
    Frames(3, kStep);
    EXPECT_TRUE(first->isCarving());
    EXPECT_FALSE(second->isCarving());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "holds no more obstacles"));
}

}  // namespace

namespace {

using ManyObstaclesTest = kr_test::EngineTest;

// A hundred crates stand 9 m apart from -44 to 37 on ground that reaches from -50 to 50. They are
// created together and get a single frame, so work that does not fit into one round of tile
// updates must still be finished within that frame.
TEST_F(ManyObstaclesTest, ABatchTouchingMoreTilesThanTheCacheRebuildsAtOnceCarvesThemAll) {
    nav_test::MakeBox("Ground", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
    nav_test::MakeSurface();
    std::vector<Vector3> places;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            places.push_back({-44.0f + 9.0f * column, 1.0f, -44.0f + 9.0f * row});
            auto* obstacle = engine::GameObject::Create("Crate")->AddComponent<NavMeshObstacle>();
            obstacle->transform()->SetPosition(places.back());
            obstacle->carving = true;
            obstacle->carveOnlyStationary = false;
        }
    }
    Frames(1, kStep);
    int carved = 0;
    for (const Vector3& place : places) {
        nav::NavMeshHit hit;
        // A place counts as carved if no mesh lies within 0.3 m of the crate's centre on the
        // ground. The small radius keeps the search from reaching the open ground around the hole.
        carved += !NavMesh::SamplePosition({place.x, 0.0f, place.z}, hit, 0.3f, nav::NavArea::kAllAreas);
    }
    EXPECT_EQ(carved, 100);
}

}  // namespace
