/*
 * Moves a lens flare away from the camera object and checks its brightness after a frame. Until a
 * ground camera exists the flare keeps the brightness it was given; from then on the distance
 * decides.
 */
#include "src/fx/cameras/lens_scale.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/lens_flare.h"
#include "src/fx/cameras/ground_camera.h"
#include "tests/fx/cameras/camera_fixture.h"

namespace {

class LensScaleTest : public kr_test::CameraTest {
protected:
    LensScaleTest() {
        engine::GameObject* object = engine::GameObject::Create("Lens");
        lens = object->AddComponent<render::LensFlare>();
        lens->SetBrightness(1.0f);
        scale = object->AddComponent<LensScale>();
    }
    render::LensFlare* lens = nullptr;
    LensScale* scale = nullptr;
};

TEST_F(LensScaleTest, TheBrightnessFallsWithTheDistanceFromTheBattleCamera) {
    Frames(1);
    EXPECT_EQ(lens->brightness(), 1.0f) << "no battle camera yet";
    cameraObject->AddComponent<GroundCamera>();
    // The brightness drops in a straight line from 0.4 to 0.085 over 70 units: at 35 it is 0.4 -
    // 0.315 / 2 = 0.2425. Farther away it stays at 0.085.
    const struct {
        float distance;
        float brightness;
    } cases[] = {{0.0f, 0.4f}, {35.0f, 0.2425f}, {70.0f, 0.085f}, {140.0f, 0.085f}};
    for (const auto& c : cases) {
        scale->transform()->SetPosition(cameraObject->transform()->position() + engine::Vector3{0.0f, 0.0f, c.distance});
        Frames(1);
        EXPECT_NEAR(lens->brightness(), c.brightness, 1e-5f) << c.distance;
    }
}

}  // namespace
