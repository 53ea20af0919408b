/*
 * Checks that a helper component copies the mesh of a MeshFilter into the MeshCollider on the same
 * object as it wakes. Objects are assembled while inactive and then activated, which makes the
 * moment of waking explicit.
 */
#include "src/core/sprite_mesh_collider_crutch.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "tests/testing/engine_fixture.h"

namespace {

using SpriteMeshColliderCrutchTest = kr_test::EngineTest;

TEST_F(SpriteMeshColliderCrutchTest, TheColliderTakesTheFiltersMeshWhenItWakes) {
    const std::vector<engine::Vector3> quad{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Two triangles sharing the diagonal from corner 0 to corner 2 make up the square.
    const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
    auto mesh = std::make_shared<render::Mesh>();
    mesh->SetVertices(quad);
    mesh->SetTriangles(triangles);
    engine::GameObject* object = engine::GameObject::Create("Button");
    // Waking happens at SetActive(true), so the filter already has its mesh when the helper reads
    // it. No frame has to run before the checks.
    object->SetActive(false);
    object->AddComponent<render::MeshFilter>()->SetSharedMesh(mesh);
    auto* collider = object->AddComponent<physics::MeshCollider>();
    object->AddComponent<spriteMeshColliderCrutch>();
    object->SetActive(true);
    EXPECT_EQ(collider->vertices(), quad);
    EXPECT_EQ(collider->triangles(), triangles);
}

TEST_F(SpriteMeshColliderCrutchTest, WithoutAMeshFilterItSaysSoAndLeavesTheCollider) {
    engine::GameObject* object = engine::GameObject::Create("Button");
    object->SetActive(false);
    auto* collider = object->AddComponent<physics::MeshCollider>();
    object->AddComponent<spriteMeshColliderCrutch>();
    object->SetActive(true);
    // Without a source mesh the collider stays empty, and the error names the object, here Button,
    // so it can be found in a scene.
    EXPECT_TRUE(collider->vertices().empty());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "spriteMeshColliderCrutch: Button needs"));
}

}  // namespace
