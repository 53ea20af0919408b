/*
 * Tests a water plane that moves along with the camera about to be culled and fits its shader
 * level and the camera's depth texture to the quality level. Movement comes from a callback that
 * is registered while the plane is enabled, so the tests invoke it by hand; quality changes are
 * picked up by running a frame.
 */
#include "src/fx/scenery/water_plane.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/camera_pre_cull.h"
#include "platform/render/quality_settings.h"
#include "tests/testing/engine_fixture.h"

namespace {

class WaterPlaneTest : public kr_test::EngineTest {
protected:
    WaterPlaneTest() {
        // Set before the water is activated, as the level 150 expected after the first frame
        // belongs to quality 1.
        render::QualitySettings::SetQualityLevel(1);
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag(std::string(render::Camera::kMainCameraTag));
        camera = cameraObject->AddComponent<render::Camera>();
        shader = render::Shader::Find("Water/Plane");
        engine::GameObject* water = engine::GameObject::Create("Water");
        water->SetActive(false);
        plane = water->AddComponent<WaterSystem::WaterPlane>();
        // The plane gets the same shader object that the tests keep, so they can read the level it
        // sets.
        plane->waterShader = shader;
        plane->yOffset = -1.0f;
        water->SetActive(true);
        Frames(1);
    }

    render::Camera* camera = nullptr;
    std::shared_ptr<render::Shader> shader;
    WaterSystem::WaterPlane* plane = nullptr;
};

TEST_F(WaterPlaneTest, ThePlaneFollowsEachCameraOnItsGridTruncatedTowardsZero) {
    camera->transform()->SetPosition(engine::Vector3{-7.0f, 3.0f, 0.0f});
    render::CameraPreCull::onPreCull.Invoke(camera);
    // The camera's x of -7 ends at -6.25, on the side nearer to zero. The height is the plane's
    // own offset of -1, not the camera's 3.
    EXPECT_EQ(plane->transform()->position(), (engine::Vector3{-6.25f, -1.0f, 6.25f}));

    plane->SetEnabled(false);
    camera->transform()->SetPosition(engine::Vector3{30.0f, 3.0f, 0.0f});
    render::CameraPreCull::onPreCull.Invoke(camera);
    EXPECT_EQ(plane->transform()->position().x, -6.25f) << "a disabled plane stays";
    // Had the second enabling left an extra handler behind, the single disabling further down
    // would not empty the list.
    plane->SetEnabled(true);
    plane->SetEnabled(false);
    plane->SetEnabled(true);
    EXPECT_FALSE(render::CameraPreCull::onPreCull.empty());
    plane->SetEnabled(false);
    EXPECT_TRUE(render::CameraPreCull::onPreCull.empty()) << "registered once";
}

TEST_F(WaterPlaneTest, TheShaderLevelFollowsTheQualityLevelAndUltraTakesTheHighest) {
    EXPECT_EQ(shader->maximumLOD(), 150);
    EXPECT_EQ(camera->depthTextureMode(), render::DepthTextureMode::Depth) << "set at the first frame";
    struct Case {
        int quality;
        int lod;
        render::DepthTextureMode depth;
    };
    // The levels tested fit 50 + 100 x quality up to 3, which gives 350; quality 4 stays there and
    // does not go on to 450. Quality 0 lies between two levels that use depth, so the texture is
    // seen going off and coming back.
    for (const Case c : {Case{3, 350, render::DepthTextureMode::Depth}, Case{0, 50, render::DepthTextureMode::None},
                         Case{4, 350, render::DepthTextureMode::Depth}}) {
        render::QualitySettings::SetQualityLevel(c.quality);
        Frames(1);
        EXPECT_EQ(shader->maximumLOD(), c.lod) << c.quality;
        EXPECT_EQ(camera->depthTextureMode(), c.depth) << c.quality;
    }
}

}  // namespace
