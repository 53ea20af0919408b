/*
 * Tests a component that shifts a group of renderers by one common offset, so that the centre of
 * the group comes to x 0 and y 0 while distances and depth are kept.
 */
#include "src/gui/containers/centerer.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A flat mesh renderer spanning x = `from`..`to` and y = 0..10.
render::MeshRenderer* Span(float from, float to) {
    // The mesh itself starts at x 0, and the object's position moves it to the wanted span.
    auto mesh = std::make_shared<render::Mesh>();
    const engine::Vector3 corners[] = {{0, 0, 0}, {to - from, 10, 0}};
    mesh->SetVertices(corners);
    mesh->RecalculateBounds();
    engine::GameObject* object = engine::GameObject::Create("span");
    object->AddComponent<render::MeshFilter>()->SetSharedMesh(mesh);
    object->transform()->SetPosition({from, 0, 5});
    return object->AddComponent<render::MeshRenderer>();
}

using CentererTest = kr_test::EngineTest;

TEST_F(CentererTest, MovesTheRenderersTogether) {
    auto* centerer = engine::GameObject::Create("Centerer")->AddComponent<Centerer>();
    render::MeshRenderer* left = Span(-10.0f, 0.0f);
    render::MeshRenderer* right = Span(20.0f, 30.0f);
    centerer->renderers = {left, right};
    centerer->AlignObjects();
    // The spans cover x -10 to 30 and y 0 to 10, so the centre is 10 and 5. Its z is 0 although
    // the meshes stand at 5, which is why depth does not change.
    EXPECT_EQ(centerer->center, engine::Vector3(10.0f, 5.0f, 0.0f));
    EXPECT_EQ(left->transform()->position(), engine::Vector3(-20.0f, -5.0f, 5.0f));
    EXPECT_EQ(right->transform()->position(), engine::Vector3(10.0f, -5.0f, 5.0f));

    // Without renderers the centre goes back to zero and does not keep its last value.
    centerer->renderers.clear();
    centerer->CalcCenter();
    EXPECT_EQ(centerer->center, engine::Vector3::zero());
}

}  // namespace
