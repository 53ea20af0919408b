/*
 * Bakes small hand-made scenes into navigation meshes and checks what an agent can cross, which
 * settings and geometry are refused, and with which message. Scene helpers build the ground,
 * Settings gives a valid base that a test then changes in one respect, and Crossable takes both
 * through bake, mesh creation and a path query. The last two tests need no bake: they check the
 * triangle source and the table of area names and costs directly.
 */
#include "platform/nav/nav_mesh_builder.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/quaternion.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/tiled_nav_mesh.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using nav::NavArea;
using nav::NavMeshBuildSettings;
using nav::NavMeshSource;

// A tile is 32 voxels of 0.25 m, so 8 m wide, and the test scenes span several tiles.
NavMeshBuildSettings Settings() {
    NavMeshBuildSettings settings;
    settings.voxelSize = 0.25f;
    settings.tileSize = 32;
    return settings;
}

// Two floors joined by a step of `rise`, or a ramp of `slopeDegrees`, along x.
NavMeshSource StepScene(float rise) {
    // Boxes are given by centre and full size. The first spans x -10 to 0 with its top at y 0, the
    // second x 0 to 10 with its top at `rise`: for 0.3 the centre is at -0.2 and the top at 0.3.
    NavMeshSource source;
    source.AddBox({-5.0f, -0.5f, 0.0f}, Quaternion::identity(), {10.0f, 1.0f, 10.0f}, NavArea::kWalkable);
    source.AddBox({5.0f, rise - 0.5f, 0.0f}, Quaternion::identity(), {10.0f, 1.0f, 10.0f}, NavArea::kWalkable);
    return source;
}

// A flat floor from x -15 to -5 meets a ramp that runs 10 m on to x 5. At 20 degrees the ramp
// rises 10 * tan(20), about 3.64 m. Both triangles are wound so that their normals point up; the
// other winding would turn the surface into an underside.
NavMeshSource RampScene(float slopeDegrees) {
    NavMeshSource source;
    source.AddBox({-10.0f, -0.5f, 0.0f}, Quaternion::identity(), {10.0f, 1.0f, 10.0f}, NavArea::kWalkable);
    const float rise = 10.0f * std::tan(slopeDegrees * 3.14159265f / 180.0f);
    const Vector3 ramp[] = {{-5.0f, 0.0f, -5.0f}, {-5.0f, 0.0f, 5.0f}, {5.0f, rise, 5.0f}, {5.0f, rise, -5.0f}};
    const int32_t faces[] = {0, 1, 2, 0, 2, 3};
    source.AddTriangles(ramp, faces, NavArea::kWalkable);
    return source;
}

// Whether a complete path leads from one end of the scene to the other.
bool Crossable(const NavMeshSource& source, const NavMeshBuildSettings& settings, float farEndHeight) {
    std::string error;
    const auto data = nav::BakeNavMesh(source, settings, error);
    EXPECT_TRUE(data) << error;
    // A failed bake also returns false, which a test expecting "not crossable" would accept, so
    // the expectation above is what makes it fail.
    if (!data) return false;
    auto mesh = nav::TiledNavMesh::Create(*data, error);
    nav::NavMesh::SetActive(mesh.get());
    nav::NavMeshPath path;
    nav::NavMesh::CalculatePath({-8.0f, 0.0f, 0.0f}, {4.0f, farEndHeight, 0.0f}, NavArea::kAllAreas, path);
    // The active mesh is set as a raw pointer while the local `mesh` owns it, so it is cleared
    // before the function returns and the mesh is destroyed.
    nav::NavMesh::SetActive(nullptr);
    // The result rests on the status, so a path that ends short of the goal counts as not
    // crossable.
    return path.status() == nav::NavMeshPathStatus::PathComplete;
}

// The same 0.3 m step is tried with a climb above it and one below it, so the change of result
// comes from agentClimb alone.
TEST(NavMeshBuilderTest, AgentClimbsStepsUpToItsClimb) {
    NavMeshBuildSettings settings = Settings();
    settings.agentClimb = 0.4f;
    EXPECT_TRUE(Crossable(StepScene(0.3f), settings, 0.3f));
    settings.agentClimb = 0.2f;
    EXPECT_FALSE(Crossable(StepScene(0.3f), settings, 0.3f));
}

TEST(NavMeshBuilderTest, AgentWalksSlopesUpToItsSlope) {
    NavMeshBuildSettings settings = Settings();
    // The goal at x 4 lies 9 m along the ramp, which starts at x -5, so the ground there is at 9 *
    // tan(20), about 3.28 m.
    const float rampTopAt4 = 9.0f * std::tan(20.0f * 3.14159265f / 180.0f);
    settings.agentSlope = 30.0f;
    EXPECT_TRUE(Crossable(RampScene(20.0f), settings, rampTopAt4));
    settings.agentSlope = 15.0f;
    EXPECT_FALSE(Crossable(RampScene(20.0f), settings, rampTopAt4));
}

TEST(NavMeshBuilderTest, SettingsOutOfRangeAreRefused) {
    // Comparisons with NaN are false, so a check written as "refuse if below 0" would let it
    // through; the radius case covers this.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        void (*set)(NavMeshBuildSettings&);
        const char* error;
    } cases[] = {
        {[](NavMeshBuildSettings& s) { s.agentRadius = kNaN; }, "agentRadius must be 0 or more"},
        {[](NavMeshBuildSettings& s) { s.agentHeight = 0.0f; }, "agentHeight must be above 0"},
        {[](NavMeshBuildSettings& s) { s.agentClimb = -1.0f; }, "agentClimb must be 0 or more"},
        {[](NavMeshBuildSettings& s) { s.agentSlope = 90.0f; }, "agentSlope must be from 0 up to 90"},
        {[](NavMeshBuildSettings& s) { s.voxelSize = 0.005f; }, "voxelSize must be from 0.01 to 1000"},
        {[](NavMeshBuildSettings& s) { s.tileSize = 300; }, "tileSize must be from 8 to 255"},
        {[](NavMeshBuildSettings& s) { s.maxObstacles = -1; }, "maxObstacles must be from 0 to 65535"},
    };
    // Each case starts from fresh valid settings, so the message can only come from the one value
    // it changed.
    for (const auto& c : cases) {
        NavMeshBuildSettings settings = Settings();
        c.set(settings);
        std::string error;
        EXPECT_FALSE(nav::BakeNavMesh(StepScene(0.0f), settings, error));
        EXPECT_EQ(error, c.error);
    }
    // Voxel and tile size are each in range here, but a tile is only 8 * 0.01 = 0.08 m wide, and
    // 100 / 0.08 gives 1250 tiles along each side. The limit is on the combination, not on one
    // setting.
    NavMeshSource wide;
    wide.AddBox({0.0f, -0.5f, 0.0f}, Quaternion::identity(), {100.0f, 1.0f, 100.0f}, NavArea::kWalkable);
    NavMeshBuildSettings fine = Settings();
    fine.voxelSize = 0.01f;
    fine.tileSize = 8;
    std::string error;
    EXPECT_FALSE(nav::BakeNavMesh(wide, fine, error));
    EXPECT_EQ(error, "1250 x 1250 tiles are too many: take larger voxels or tiles");
}

TEST(NavMeshBuilderTest, NothingToStandOnBakesNoMesh) {
    std::string error;
    EXPECT_FALSE(nav::BakeNavMesh(NavMeshSource{}, Settings(), error));
    EXPECT_EQ(error, "there is nothing to bake");
    // The wall's top is 0.1 m wide, less than half a voxel, and its sides are vertical. There is
    // geometry, so the message differs from that of an empty source.
    NavMeshSource wall;
    wall.AddBox({0.0f, 5.0f, 0.0f}, Quaternion::identity(), {0.1f, 10.0f, 10.0f}, NavArea::kWalkable);
    EXPECT_FALSE(nav::BakeNavMesh(wall, Settings(), error));
    EXPECT_EQ(error, "there is no walkable ground");
    NavMeshSource unwalkable;
    unwalkable.AddBox({0.0f, -0.5f, 0.0f}, Quaternion::identity(), {10.0f, 1.0f, 10.0f}, NavArea::kNotWalkable);
    EXPECT_FALSE(nav::BakeNavMesh(unwalkable, Settings(), error));
    EXPECT_EQ(error, "there is no walkable ground");
}

TEST(NavMeshSourceTest, BrokenTrianglesAreRefusedWholeAndNonNumbersLeftOut) {
    NavMeshSource source;
    const Vector3 vertices[] = {{0.0f, 0.0f, 0.0f},
                                {1.0f, 0.0f, 0.0f},
                                {0.0f, 0.0f, 1.0f},
                                {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f}};
    std::string error;
    // Four vertices allow the indices 0 to 3, so 4 is the first one outside.
    const int32_t outside[] = {0, 1, 4};
    EXPECT_FALSE(source.AddTriangles(vertices, outside, NavArea::kWalkable, &error));
    EXPECT_EQ(error, "triangle index 4 outside 4 vertices");
    const int32_t partial[] = {0, 1};
    EXPECT_FALSE(source.AddTriangles(vertices, partial, NavArea::kWalkable, &error));
    EXPECT_EQ(error, "2 triangle indices are no whole triangles");
    const int32_t good[] = {0, 1, 2, 0, 1, 3};
    EXPECT_FALSE(source.AddTriangles(vertices, good, 16, &error));
    EXPECT_EQ(error, "area 16 is no navigation area");
    // After three refusals nothing has been added, not even the valid triangle that came first in
    // the last batch.
    EXPECT_TRUE(source.empty());
    // The second triangle uses the NaN vertex and is dropped while the call still succeeds, which
    // leaves one triangle. Bad indices refuse the batch; bad coordinates cost only their own
    // triangle.
    EXPECT_TRUE(source.AddTriangles(vertices, good, NavArea::kJump));
    EXPECT_EQ(source.triangleCount(), 1);
    EXPECT_EQ(source.areas()[0], NavArea::kJump);
}

TEST(NavAreaTest, NamesAndCosts) {
    EXPECT_EQ(NavArea::FromName("Walkable"), 0);
    EXPECT_EQ(NavArea::FromName("Not Walkable"), 1);
    EXPECT_EQ(NavArea::FromName("Jump"), 2);
    EXPECT_EQ(NavArea::FromName("walkable"), -1);
    EXPECT_EQ(NavArea::Name(2), "Jump");
    EXPECT_EQ(NavArea::Name(7), "");
    EXPECT_FLOAT_EQ(NavArea::Cost(NavArea::kWalkable), 1.0f);
    EXPECT_FLOAT_EQ(NavArea::Cost(NavArea::kJump), 2.0f);
    NavArea::SetCost(5, 3.5f);
    EXPECT_FLOAT_EQ(NavArea::Cost(5), 3.5f);
    // A cost of 0.5, a NaN and an area number of 16 are ignored without an error: area 5 keeps
    // 3.5, and area 16 reads as 1.
    NavArea::SetCost(5, 0.5f);
    NavArea::SetCost(5, std::numeric_limits<float>::quiet_NaN());
    NavArea::SetCost(16, 2.0f);
    EXPECT_FLOAT_EQ(NavArea::Cost(5), 3.5f);
    EXPECT_FLOAT_EQ(NavArea::Cost(16), 1.0f);
}

}  // namespace
