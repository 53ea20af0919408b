/*
 * Checks that enlarged bounds are written into the shared mesh itself while the component is
 * enabled, and that disabling it puts the original ones back.
 */
#include "src/fx/scenery/bounds_compensate.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/mesh_filter.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/maths_near.h"

namespace {

using engine::Vector3;
using kr_test::EngineTest;

TEST_F(EngineTest, BoundsCompensateRaisesAFlatModelAndGivesThePlainBoundsBack) {
    engine::GameObject* model = engine::GameObject::Create("Road");
    model->SetActive(false);
    engine::GameObject* part = engine::GameObject::Create("Part");
    part->transform()->SetParent(model->transform());
    auto mesh = std::make_shared<render::Mesh>();
    const Vector3 corners[] = {{-1.0f, 0.0f, -2.0f}, {1.0f, 0.2f, 2.0f}};
    mesh->SetVertices(corners);
    part->AddComponent<render::MeshFilter>()->SetSharedMesh(mesh);
    auto* compensate = model->AddComponent<BoundsCompensate>();
    model->SetActive(true);

    // The plain size is (2, 0.2, 4). Width and depth grow by a tenth, to 2.2 and 4.4; the flat
    // height ends at 1.1, as if first raised to 1. The centre stays put.
    EXPECT_TRUE(kr_test::Near(mesh->bounds().size(), Vector3(2.2f, 1.1f, 4.4f)));
    EXPECT_TRUE(kr_test::Near(mesh->bounds().center, Vector3(0.0f, 0.1f, 0.0f)));
    compensate->SetEnabled(false);
    EXPECT_TRUE(kr_test::Near(mesh->bounds().size(), Vector3(2.0f, 0.2f, 4.0f)));
}

}  // namespace
