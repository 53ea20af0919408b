/*
 * Checks that a mesh accepts only arrays that agree with each other, and that a filter and a
 * renderer on one object share that mesh. The first test feeds a bare mesh good arrays, then bad
 * ones, then clears it. The second reads bounds and a private copy back through the components.
 */
#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::Vector3;
using kr_test::EngineTest;

const std::vector<Vector3> kQuad{{0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {2, 0, 1}};

TEST_F(EngineTest, MeshesAreBuiltFromCheckedArrays) {
    render::Mesh mesh;
    mesh.SetVertices(kQuad);
    mesh.SetTriangles(std::vector<int32_t>{0, 2, 1, 2, 3, 1});
    mesh.SetNormals(std::vector<Vector3>(4, Vector3::up()));
    mesh.SetColors(std::vector<engine::Color32>(4, {0, 0, 0, 255}));
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.vertexCount(), 4);
    EXPECT_EQ(mesh.colors()[3].a, 1.0f);
    // Bounds are centre and size: the corners run from (0, 0, 0) to (2, 0, 1), which gives centre
    // (1, 0, 0.5) and size (2, 0, 1).
    EXPECT_EQ(mesh.bounds(), (engine::Bounds{{1, 0, 0.5f}, {2, 0, 1}}));

    // Each of these four calls is refused with one error and leaves the earlier arrays in place.
    mesh.SetTriangles(std::vector<int32_t>{0, 1});         // not whole
    mesh.SetTriangles(std::vector<int32_t>{0, 1, 4});      // no vertex 4
    mesh.SetUVs(std::vector<engine::Vector2>(3));          // one short
    mesh.SetVertices(std::vector<Vector3>(kQuad.begin(), kQuad.begin() + 3));  // triangles name vertex 3
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    EXPECT_EQ(mesh.triangles().size(), 6u);
    EXPECT_EQ(mesh.vertexCount(), 4);
    EXPECT_TRUE(mesh.uv().empty());

    // Clear has to come first: while the old triangles stand, two vertices would be refused like
    // the three above.
    mesh.Clear();
    mesh.SetVertices(std::vector<Vector3>(2));
    EXPECT_TRUE(mesh.normals().empty()) << "normals of the old count are let go";
}

TEST_F(EngineTest, AFilterCopiesItsMeshOnceAndTheRendererBoundsFollowTheObject) {
    auto shared = std::make_shared<render::Mesh>();
    shared->SetName("Patch");
    shared->SetVertices(kQuad);
    shared->RecalculateBounds();
    engine::GameObject* object = engine::GameObject::Create("Water");
    auto* filter = object->AddComponent<render::MeshFilter>();
    auto* renderer = object->AddComponent<render::MeshRenderer>();
    filter->SetSharedMesh(shared);
    object->transform()->SetPosition({10, 0, 0});
    object->transform()->SetLocalScale({2, 2, 2});
    // Scale applies before position: centre x is 1 * 2 + 10 = 12, and size x is 2 * 2 = 4.
    EXPECT_EQ(renderer->bounds(), (engine::Bounds{{12, 0, 1}, {4, 0, 2}}));

    // The first ask copies the shared mesh and puts the copy in its place, so sharedMesh() returns
    // the copy too.
    const render::MeshPtr own = filter->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Patch Instance");
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(filter->sharedMesh(), own);
    EXPECT_EQ(shared->vertexCount(), 4);
}

}  // namespace
