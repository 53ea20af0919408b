#include "platform/render/geometry_utility.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::Vector3;
using kr_test::EngineTest;

TEST_F(EngineTest, FrustumTestKeepsBoxesInViewAndDropsTheOthers) {
    auto* camera = engine::GameObject::Create("Cam")->AddComponent<render::Camera>();
    camera->SetFarClipPlane(100.0f);
    const auto planes = render::GeometryUtility::CalculateFrustumPlanes(*camera);
    const struct {
        Vector3 center;
        Vector3 size;
        bool seen;
    } cases[] = {
        {{0, 0, 50}, {1, 1, 1}, true},      // straight ahead
        {{0, 0, -5}, {1, 1, 1}, false},     // behind
        {{0, 0, 120}, {1, 1, 1}, false},    // beyond the far plane
        {{40, 0, 10}, {1, 1, 1}, false},    // far to the right
        {{0, 0, 100}, {4, 4, 4}, true},     // across the far plane
        {{0, 0, 0}, {2, 2, 2}, true},       // around the camera, across the near plane
        {{0, 6.5f, 10}, {2, 2, 2}, true},   // across the top plane (5.77 up at 10 ahead)
        {{0, 8.0f, 10}, {2, 2, 2}, false},  // above it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(render::GeometryUtility::TestPlanesAABB(planes, {c.center, c.size}), c.seen)
            << c.center.x << " " << c.center.y << " " << c.center.z;
    }
}

}  // namespace
