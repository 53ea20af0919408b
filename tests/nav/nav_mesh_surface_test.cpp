/*
 * Runs NavMeshSurface components through frames of the engine fixture and judges the outcome by
 * the static NavMesh queries. Each surface gets its geometry, settings, layer mask or stored data
 * before the first Frames call, because the mesh is loaded or baked while that frame runs. Most
 * tests then probe with one path across the wall, which tells a whole mesh from a missing one, and
 * count logged errors to tell a quiet success from a fallback.
 */
#include "platform/nav/nav_mesh_surface.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_source.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_builder.h"
#include "platform/nav/tiled_nav_mesh.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain_collider.h"
#include "tests/nav/test_scene.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/scene_source_scope.h"

namespace {

using engine::LogLevel;
using engine::Vector3;
using nav::NavArea;
using nav::NavMesh;
using nav::NavMeshPathStatus;
using nav::NavMeshSurface;

// Round the test scene's wall: complete only when the mesh holds the whole scene.
NavMeshPathStatus RoundTheWall() {
    nav::NavMeshPath path;
    // The returned bool can be dropped because a failed query also sets the status to PathInvalid.
    NavMesh::CalculatePath({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 10.0f}, NavArea::kAllAreas, path);
    return path.status();
}

// Bakes the test scene and returns its encoded mesh as an asset. The encoding must come before the
// objects are destroyed, since it reads the data through the baker. With the scene gone, a mesh
// found later can only come from these bytes.
std::shared_ptr<engine::TextAsset> StoredTestScene() {
    nav_test::MakeTestScene();
    NavMeshSurface* baker = nav_test::MakeSurface();
    net::Writer file;
    nav::EncodeNavMeshData(*baker->data(), file);
    for (engine::GameObject* root : engine::AllRootObjects()) engine::Object::DestroyImmediate(root);
    // Built from an iterator range, so zero bytes in the binary data do not cut the string short.
    auto asset = std::make_shared<engine::TextAsset>(std::string(file.Bytes().begin(), file.Bytes().end()));
    asset->SetPath("Maps/TestNav");
    return asset;
}

using NavMeshSurfaceTest = kr_test::EngineTest;

TEST_F(NavMeshSurfaceTest, SceneFileBakesItsMeshWhenItStarts) {
    class TestScene : public engine::SceneSource {
    public:
        std::optional<SceneFile> Read(std::string_view name) override {
            if (name != "NavScene") return std::nullopt;
            // The mask -9 is ~(1 << 3), every layer but 3, which leaves out the crate. The
            // ground's top is at y 0 (-0.5 + 0.5) and spans x -20 to 20. The wall spans x -20 to
            // 10 (-5 ± 15), so the strip of area 2 fills the only gap, x 10 to 20.
            return SceneFile{R"({"objects": [
              {"name": "NavMesh", "components": [{"type": "NavMeshSurface", "fields": {
                 "settings": {"agentRadius": 0.5, "voxelSize": 0.25, "tileSize": 32}, "layerMask": -9}}]},
              {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
               "components": [{"type": "NavMeshSourceBox", "fields": {"size": [40, 1, 40]}}]},
              {"name": "Wall", "transform": {"position": [-5, 1.5, 0]},
               "components": [{"type": "NavMeshSourceBox", "fields": {"size": [30, 3, 1]}}]},
              {"name": "Crate", "layer": 3, "transform": {"position": [5, 1, -5]},
               "components": [{"type": "NavMeshSourceBox", "fields": {"size": [2, 2, 2]}}]},
              {"name": "Strip", "components": [{"type": "NavMeshSourceMesh", "fields": {
                 "vertices": [[10, 0.05, -1], [10, 0.05, 1], [20, 0.05, 1], [20, 0.05, -1]],
                 "triangles": [0, 1, 2, 0, 2, 3], "area": 2}}]}
            ]})",
                             "test"};
        }
    };
    kr_test::SceneSourceScope scenes(std::make_shared<TestScene>());
    engine::SceneManager::LoadScene("NavScene");
    Frames(1);
    ASSERT_NE(NavMeshSurface::Instance(), nullptr);
    EXPECT_EQ(NavMesh::Active(), NavMeshSurface::Instance()->mesh());
    EXPECT_EQ(RoundTheWall(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(NavMesh::AreaAt({15.0f, 0.0f, 0.0f}), NavArea::kJump);
    // The crate is on a layer the surface does not bake: the ground under it stays walkable.
    nav::NavMeshHit hit;
    // The crate would cover x 4 to 6, so a 0.3 m search from its centre cannot reach ground beside
    // it.
    EXPECT_TRUE(NavMesh::SamplePosition({5.0f, 0.0f, -5.0f}, hit, 0.3f, NavArea::kAllAreas));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(NavMeshSurfaceTest, StaticCollidersOnTheChosenLayersAreBaked) {
    // Returns the collider so that a caller can make it a trigger or reach its object to add a
    // body.
    const auto box = [](const char* name, Vector3 at, Vector3 size, int layer = 0) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(at);
        auto* collider = object->AddComponent<physics::BoxCollider>();
        collider->SetSize(size);
        return collider;
    };
    engine::GameObject* terrain = engine::GameObject::Create("Terrain");
    // The heightfield extends from its corner, so -20 centres the 40 m square on the origin. Its
    // 25 zero heights are a flat 5 x 5 grid.
    terrain->transform()->SetPosition({-20.0f, 0.0f, -20.0f});
    terrain->AddComponent<physics::TerrainCollider>()->SetHeights(5, {40.0f, 1.0f, 40.0f}, std::vector<float>(25, 0.0f));
    box("Wall", {-5.0f, 1.5f, 0.0f}, {30.0f, 3.0f, 1.0f});
    // Fills the gap from x 10 to 20 that the wall leaves. If triggers were baked, the ground would
    // be split in two and no complete path would exist.
    box("Gate", {15.0f, 1.5f, 0.0f}, {10.0f, 3.0f, 1.0f})->SetIsTrigger(true);
    box("Crate", {5.0f, 1.0f, -5.0f}, {2.0f, 2.0f, 2.0f})->gameObject()->AddComponent<physics::Rigidbody>();
    box("Hidden", {0.0f, 1.5f, -10.0f}, {1.0f, 3.0f, 10.0f}, 3);
    engine::GameObject* roof = engine::GameObject::Create("Roof");
    // Spans x 30 to 34, clear of the ground that ends at x 20, so a hit there can only be the
    // roof.
    roof->transform()->SetPosition({32.0f, 5.0f, 0.0f});
    roof->AddComponent<physics::MeshCollider>()->SetMesh({{-2, 0, -2}, {2, 0, -2}, {-2, 0, 2}, {2, 0, 2}}, {0, 2, 1, 1, 2, 3});

    auto* surface = engine::GameObject::Create("NavMesh")->AddComponent<NavMeshSurface>();
    surface->settings = nav_test::TestSettings();
    surface->layerMask = ~(1 << 3);
    Frames(1, 0.02f);
    ASSERT_NE(surface->mesh(), nullptr);
    // The wall from the box, round its end through the trigger; the ground from the heightfield.
    nav::NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}, NavArea::kAllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // A straight path has just two corners, so more than two means that it bends round the wall.
    EXPECT_GT(path.corners().size(), 2u);
    nav::NavMeshHit hit;
    // The roof from the mesh; the body's crate and the box on layer 3 stay out.
    EXPECT_TRUE(NavMesh::SamplePosition({32.0f, 5.0f, 0.0f}, hit, 0.3f, NavArea::kAllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({5.0f, 0.0f, -5.0f}, hit, 0.3f, NavArea::kAllAreas));
    // The hidden box is 1 m wide, so a 0.3 m search from its middle would stay inside it had it
    // been baked.
    EXPECT_TRUE(NavMesh::SamplePosition({0.0f, 0.0f, -10.0f}, hit, 0.3f, NavArea::kAllAreas));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(NavMeshSurfaceTest, StoredMeshLoadsInPlaceOfTheBake) {
    const auto stored = StoredTestScene();
    // This scene has nothing to bake, so falling back to a bake would log an error and leave no
    // path.
    auto* surface = engine::GameObject::Create("NavMesh")->AddComponent<NavMeshSurface>();
    surface->navMeshData = stored;
    Frames(1);
    EXPECT_EQ(RoundTheWall(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(NavMeshSurfaceTest, DamagedStoredMeshIsLoggedAndTheSceneBakedInstead) {
    auto damaged = std::make_shared<engine::TextAsset>(std::string("KRNM and then nonsense"));
    damaged->SetPath("Maps/Broken");
    // Gives the fallback something to bake once the stored text is rejected.
    nav_test::MakeTestScene();
    auto* surface = engine::GameObject::Create("NavMesh")->AddComponent<NavMeshSurface>();
    surface->settings = nav_test::TestSettings();
    surface->navMeshData = damaged;
    Frames(1);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "the stored mesh \"Maps/Broken\" does not read"));
    EXPECT_EQ(RoundTheWall(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavMeshSurfaceTest, EmptySceneHasNoMeshAndQueriesFindNothing) {
    auto* surface = engine::GameObject::Create("NavMesh")->AddComponent<NavMeshSurface>();
    Frames(3, 0.02f);
    EXPECT_EQ(surface->mesh(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NavMeshSurface NavMesh: no navigation mesh: there is nothing to bake"));
    EXPECT_EQ(RoundTheWall(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshSurfaceTest, DestroyedSurfaceTakesItsMeshOutOfTheQueries) {
    nav_test::MakeTestScene();
    NavMeshSurface* surface = nav_test::MakeSurface();
    // Checked first, so that the invalid path further down is due to the destruction.
    ASSERT_EQ(RoundTheWall(), NavMeshPathStatus::PathComplete);
    engine::Object::Destroy(surface->gameObject());
    // Destroy, unlike DestroyImmediate, needs this frame to take effect.
    Frames(1);
    EXPECT_EQ(NavMesh::Active(), nullptr);
    EXPECT_EQ(NavMeshSurface::Instance(), nullptr);
    EXPECT_EQ(RoundTheWall(), NavMeshPathStatus::PathInvalid);
}

}  // namespace
