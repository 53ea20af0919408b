/*
 * Checks the camera's conversions between world, viewport and screen, first as round trips from a
 * tilted camera and then against values worked out by hand. The remaining tests cover the viewport
 * rectangle, the choice of the main camera, and how bad values are handled from setters and from
 * stored fields. Screen results depend on the resolution, so the tests that compare them set it
 * first. In a converted point, x and y are the position and z is the distance ahead of the camera,
 * which is what makes the way back possible.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/json.h"
#include "platform/engine/object_reader.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/maths_near.h"

namespace {

using engine::Vector3;
using kr_test::EngineTest;
using kr_test::Near;

// The camera is moved off the origin and turned about three axes, so a swapped axis or a wrong
// sign cannot cancel out as it might for a camera looking straight along z.
render::Camera* MakeCamera(const char* name, bool orthographic) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition({3.0f, 4.0f, -5.0f});
    object->transform()->SetRotation(engine::Quaternion::Euler(10.0f, 30.0f, 5.0f));
    auto* camera = object->AddComponent<render::Camera>();
    camera->SetOrthographic(orthographic);
    return camera;
}

// Takes away the part of the offset that runs along the ray and measures the rest. For a ray from
// the origin along z and the point (3, 4, 10), the part along is (0, 0, 10) and the distance is 5.
// This needs a direction of length 1.
float DistanceToRay(const engine::Ray& ray, Vector3 point) {
    const Vector3 along = ray.direction() * Vector3::Dot(point - ray.origin(), ray.direction());
    return (point - ray.origin() - along).magnitude();
}

TEST_F(EngineTest, CameraRoundTripsAgreeForBothProjectionsAndScreenSizes) {
    // The points lie ahead of the camera at different depths, since a perspective projection
    // cannot be undone from a point at depth zero.
    const Vector3 points[] = {{3.0f, 4.0f, 20.0f}, {-6.0f, 1.0f, 9.0f}, {10.0f, 12.0f, 40.0f}};
    // One wide and one tall screen, so that a mix-up of width and height shows.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {720, 1280}}) {
        engine::Screen::SetResolution(width, height, true);
        for (bool orthographic : {false, true}) {
            render::Camera* camera = MakeCamera("Cam", orthographic);
            for (const Vector3& world : points) {
                SCOPED_TRACE(testing::Message() << width << "x" << height << " ortho " << orthographic);
                const Vector3 screen = camera->WorldToScreenPoint(world);
                EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world, 1e-3f));
                const Vector3 viewport = camera->WorldToViewportPoint(world);
                EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), world, 1e-3f));
                // The tolerance is wider here because the values are pixels, in the hundreds or
                // more, and not world units.
                EXPECT_TRUE(Near(camera->ViewportToScreenPoint(viewport), screen, 1e-2f));
                EXPECT_LT(DistanceToRay(camera->ScreenPointToRay(screen), world), 1e-3f);
                EXPECT_LT(DistanceToRay(camera->ViewportPointToRay(viewport), world), 1e-3f);
            }
            // Destroyed at once, so that cameras do not pile up over the four passes.
            engine::Object::DestroyImmediate(camera->gameObject());
        }
    }
}

TEST_F(EngineTest, CameraProjectsHandValuesOntoTheScreen) {
    engine::Screen::SetResolution(1000, 500, true);
    auto* perspective = engine::GameObject::Create("P")->AddComponent<render::Camera>();
    perspective->SetFieldOfView(90.0f);
    // At 10 units ahead a 90 degree view spans 10 units up and 20 across (aspect 2).
    EXPECT_TRUE(Near(perspective->WorldToScreenPoint({0, 0, 10}), {500, 250, 10}));
    // The top right corner of that view, so both coordinates reach 1.
    EXPECT_TRUE(Near(perspective->WorldToViewportPoint({20, 10, 10}), {1, 1, 10}));
    // Rays start on the near plane, which is 0.3 ahead by default, and not at the camera itself.
    EXPECT_TRUE(Near(perspective->ViewportPointToRay({0.5f, 0.5f, 0}).origin(), {0, 0, 0.3f}));

    auto* ortho = engine::GameObject::Create("O")->AddComponent<render::Camera>();
    ortho->SetOrthographic(true);
    ortho->SetOrthographicSize(5.0f);
    // The size is half the height: 5 up and, with aspect 2, 10 across. The point (-10, -5) is
    // therefore the bottom left corner.
    EXPECT_TRUE(Near(ortho->WorldToViewportPoint({-10, -5, 3}), {0, 0, 3}));
    EXPECT_TRUE(Near(ortho->ScreenPointToRay({250, 375, 0}).direction(), {0, 0, 1}));
    // Pixel (250, 375) is a quarter across and three quarters up: (0.25 - 0.5) * 20 = -5 and (0.75
    // - 0.5) * 10 = 2.5. The direction stays straight ahead wherever the pixel is.
    EXPECT_TRUE(Near(ortho->ScreenPointToRay({250, 375, 0}).origin(), {-5, 2.5f, 0.3f}));
}

TEST_F(EngineTest, CameraViewportRectangleSetsPixelsAndAspect) {
    engine::Screen::SetResolution(1920, 1080, true);
    auto* camera = engine::GameObject::Create("Right half")->AddComponent<render::Camera>();
    // The rectangle is in fractions of the screen, so half of 1920 gives a left edge and a width
    // of 960.
    camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(camera->pixelRect(), (engine::Rect{960, 0, 960, 1080}));
    EXPECT_EQ(camera->pixelWidth(), 960);
    EXPECT_NEAR(camera->aspect(), 960.0f / 1080.0f, 1e-6f);
    // The middle of the camera's own half: 960 + 960 / 2 = 1440. Screen points count from the
    // corner of the screen, viewport points from the corner of the rectangle.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 5}), {1440, 540, 5}));
    EXPECT_TRUE(Near(camera->ScreenToViewportPoint({960, 1080, 2}), {0, 1, 2}));

    camera->SetRect({-0.5f, 0.25f, 2.0f, 2.0f});
    // The rectangle is cut to the screen, not moved into it: x from -0.5 to 1.5 becomes 0 to 1,
    // and y from 0.25 to 2.25 becomes 0.25 to 1, which leaves a height of 0.75.
    EXPECT_EQ(camera->rect(), (engine::Rect{0.0f, 0.25f, 1.0f, 0.75f}));
}

TEST_F(EngineTest, MainCameraIsTheFirstEnabledTaggedOne) {
    auto* side = engine::GameObject::Create("Side")->AddComponent<render::Camera>();
    EXPECT_EQ(render::Camera::main(), nullptr);
    engine::GameObject* mainObject = engine::GameObject::Create("Main");
    mainObject->SetTag("MainCamera");
    auto* main = mainObject->AddComponent<render::Camera>();
    EXPECT_EQ(render::Camera::main(), main);
    EXPECT_EQ(render::Camera::allCamerasCount(), 2);

    main->SetEnabled(false);
    EXPECT_EQ(render::Camera::main(), nullptr);
    // A disabled camera leaves the list altogether, so the untagged one comes first yet still does
    // not become the main camera.
    EXPECT_EQ(render::Camera::allCameras()[0], side);
    main->SetEnabled(true);
    // An inactive object takes its camera out of the list too, although the component itself is
    // enabled again.
    mainObject->SetActive(false);
    EXPECT_EQ(render::Camera::allCamerasCount(), 1);
}

TEST_F(EngineTest, CameraRefusesOrClampsInvalidValuesWithOneLine) {
    auto* camera = engine::GameObject::Create("Cam")->AddComponent<render::Camera>();
    camera->SetFieldOfView(200.0f);
    EXPECT_EQ(camera->fieldOfView(), 179.0f);
    camera->SetFieldOfView(NAN);
    EXPECT_EQ(camera->fieldOfView(), 179.0f);
    camera->SetNearClipPlane(-1.0f);
    // Refused because 0.1 lies nearer than the near plane, which is still at 0.3 after the refusal
    // above.
    camera->SetFarClipPlane(0.1f);
    camera->SetOrthographicSize(0.0f);
    EXPECT_EQ(camera->nearClipPlane(), 0.3f);
    EXPECT_EQ(camera->farClipPlane(), 1000.0f);
    EXPECT_EQ(camera->orthographicSize(), 5.0f);
    // Five bad calls, five lines: the angle that was clamped to 179 is reported just like the four
    // values that were refused.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
}

TEST_F(EngineTest, CameraStoredFieldsLoadAndBadOnesAreHeldToLimits) {
    engine::ObjectReader reader("cameras.json");
    engine::GameObject* object = reader.BuildOne(Json::parse(R"({"name": "Cam", "tag": "MainCamera",
        "components": [{"type": "Camera", "fields": {"fieldOfView": 500, "nearClipPlane": 2, "farClipPlane": 1,
          "orthographic": true, "orthographicSize": 7.5, "rect": [0, 0, 0.5, 0.5], "depth": 2, "cullingMask": 256,
          "clearFlags": 2, "depthTextureMode": 1}}]})"), nullptr);
    auto* camera = object->GetComponent<render::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(render::Camera::main(), camera);
    EXPECT_EQ(camera->fieldOfView(), 179.0f);
    // Near 2 and far 1 contradict each other, so neither is taken and both planes keep their
    // defaults.
    EXPECT_EQ(camera->nearClipPlane(), 0.3f);
    EXPECT_EQ(camera->farClipPlane(), 1000.0f);
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->orthographicSize(), 7.5f);
    EXPECT_EQ(camera->rect(), (engine::Rect{0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(camera->depth(), 2.0f);
    EXPECT_EQ(camera->cullingMask(), 256);
    EXPECT_EQ(camera->clearFlags(), render::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->depthTextureMode(), render::DepthTextureMode::Depth);
    // One line for the angle and one for the pair of planes.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // A copy has to carry the loaded values, not the defaults a new camera starts with.
    const render::Camera* copy = engine::Instantiate(*object)->GetComponent<render::Camera>();
    EXPECT_EQ(copy->rect(), camera->rect());
    EXPECT_EQ(copy->orthographicSize(), 7.5f);
}

}  // namespace
