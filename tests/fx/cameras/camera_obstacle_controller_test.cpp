/*
 * Puts a controller with a reach of 2 among named boxes and checks, frame by frame, which of them
 * keep their mesh renderers on. The controller finds the boxes through their colliders, so a test
 * only moves the camera object and runs frames. Both the renderer on the box and the one on its
 * child count as part of the obstacle.
 */
#include "src/fx/cameras/camera_obstacle_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/render/renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

class CameraObstacleControllerTest : public kr_test::EngineTest {
protected:
    CameraObstacleControllerTest() {
        controller = engine::GameObject::Create("Camera")->AddComponent<CameraObstacleController>();
        controller->radius = 2.0f;
    }
    // A box at `x` with a mesh renderer on it and one on a child.
    render::MeshRenderer* Obstacle(const char* name, float x) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({x, 0.0f, 0.0f});
        object->AddComponent<physics::BoxCollider>();
        engine::GameObject* child = engine::GameObject::Create("Part");
        child->transform()->SetParent(object->transform(), false);
        child->AddComponent<render::MeshRenderer>();
        return object->AddComponent<render::MeshRenderer>();
    }
    // Reads child 0, so it works only on objects from `Obstacle`. A false result means that at
    // least one of the two renderers is off, not necessarily both.
    static bool Shown(render::MeshRenderer* renderer) {
        return renderer->enabled() && renderer->transform()->GetChild(0)->GetComponent<render::MeshRenderer>()->enabled();
    }

    CameraObstacleController* controller = nullptr;
};

TEST_F(CameraObstacleControllerTest, ScenesInReachHideInThatFrameAndShowOnceOutOfIt) {
    render::MeshRenderer* near = Obstacle("Rock", 1.0f);
    render::MeshRenderer* far = Obstacle("Tree", 10.0f);
    Frames(1);
    EXPECT_FALSE(Shown(near));
    EXPECT_TRUE(Shown(far));

    // Now the tree at 10 is 0.5 away and the rock at 1 is 8.5 away, so with a radius of 2 the two
    // swap roles within one frame.
    controller->transform()->SetPosition({9.5f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(Shown(near));
    EXPECT_FALSE(Shown(far));

    // The tree is destroyed while it is hidden, so the controller has to get past a renderer that
    // no longer exists when it next restores what it hid.
    engine::Object::DestroyImmediate(far->gameObject());
    controller->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_TRUE(Shown(near));
}

TEST_F(CameraObstacleControllerTest, WithNameTextsOnlyObjectsNamedSoAreHidden) {
    controller->hideOnlyNameContains = {"Hide"};
    render::MeshRenderer* plain = Obstacle("Rock", 1.0f);
    // At 1 and -1 both boxes are equally far from the camera at the origin, so only the name can
    // decide between them.
    render::MeshRenderer* named = Obstacle("HideMe", -1.0f);
    Frames(1);
    EXPECT_TRUE(Shown(plain));
    EXPECT_FALSE(Shown(named));
}

}  // namespace
