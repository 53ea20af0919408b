/*
 * Covers two snow components that react to where the camera looks. One keeps the snow at the
 * camera and pushes it ahead by an amount that fades as the view turns away; the other resizes the
 * particle box between two limits. Both update with the frame, so each case turns the camera, runs
 * one frame and reads the result.
 */
#include "src/fx/scenery/snow_effects.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, TheSnowShiftsAheadAsFarAsTheCameraLooksAlongItsDirection) {
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->transform()->SetPosition(engine::Vector3{3.0f, 1.0f, 2.0f});
    engine::GameObject* snow = engine::GameObject::Create("Snow");
    engine::GameObject* ahead = engine::GameObject::Create("Ahead");
    ahead->transform()->SetPosition(engine::Vector3{0.0f, 4.0f, 10.0f});
    auto* mover = snow->AddComponent<SnowMover>();
    mover->targetTransform = camera->transform();
    mover->effectDirectTransform = ahead->transform();
    // Up to 30 degrees off +z the shift is full, and from 90 it is gone. A heading of 60 lies
    // halfway, so it gives half of the 10 units at which the ahead object stands: z = 2 + 5 = 7.
    mover->angleFrame = engine::Vector2{30.0f, 90.0f};

    struct Case {
        float yaw;
        float shift;
    };
    for (const Case c : {Case{180.0f, 0.0f}, Case{0.0f, 10.0f}, Case{60.0f, 5.0f}}) {
        camera->transform()->SetRotation(engine::Quaternion::Euler(0.0f, c.yaw, 0.0f));
        Frames(1);
        const engine::Vector3 at = snow->transform()->position();
        EXPECT_NEAR(at.x, 3.0f, 1e-4f) << c.yaw;
        // The height is the same for the three headings; turning the camera changes z alone.
        EXPECT_NEAR(at.y, 6.0f, 1e-4f) << c.yaw;
        EXPECT_NEAR(at.z, 2.0f + c.shift, 1e-3f) << c.yaw;
    }
}

TEST_F(EngineTest, TheSnowBoxIsLargestLookingAlongZAndSmallestFrom90To270) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    // The box is handed no camera, so the camera is tagged as the main one.
    cameraObject->SetTag(std::string(render::Camera::kMainCameraTag));
    cameraObject->AddComponent<render::Camera>();
    engine::GameObject* snow = engine::GameObject::Create("Snow");
    auto* system = snow->AddComponent<render::ParticleSystem>();
    auto* box = snow->AddComponent<ZK_Environment_White_poligon_Snow>();
    box->minScale = engine::Vector3{10.0f, 1.0f, 10.0f};
    box->maxScale = engine::Vector3{100.0f, 1.0f, 40.0f};
    Frames(1);
    EXPECT_EQ(system->shapeType(), render::ParticleSystemShapeType::Box);
    // Between 0 and 90 degrees the limits are blended: at 45, x is (100 + 10) / 2 = 55 and z is
    // (40 + 10) / 2 = 25. The result is symmetric, so 315 counts as 45 to the other side and 360
    // as 0.
    const std::pair<float, engine::Vector3> cases[] = {{0.0f, {100.0f, 1.0f, 40.0f}},
                                                       {360.0f, {100.0f, 1.0f, 40.0f}},
                                                       {45.0f, {55.0f, 1.0f, 25.0f}},
                                                       {180.0f, {10.0f, 1.0f, 10.0f}},
                                                       {315.0f, {55.0f, 1.0f, 25.0f}}};
    for (const auto& [heading, expected] : cases) {
        cameraObject->transform()->SetRotation(engine::Quaternion::Euler(0.0f, heading, 0.0f));
        Frames(1);
        EXPECT_EQ(system->shapeScale(), expected) << heading;
    }
}

}  // namespace
