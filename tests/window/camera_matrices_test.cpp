// The window's matrices put a world point on the pixel the headless camera models name for it.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector4.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_camera.h"
#include "platform/window/camera_matrices.h"
#include "tests/testing/engine_fixture.h"

namespace {

class CameraMatricesTest : public kr_test::EngineTest {
protected:
    // Fixes the aspect ratio and the pixel size that the expected values below depend on.
    CameraMatricesTest() { engine::Screen::SetResolution(1280, 720, false); }

    // Normalised device coordinates of a point carried by `m`.
    static engine::Vector3 Device(const engine::Matrix4x4& m, engine::Vector3 p) {
        // A w of 1 makes `p` a position, so the matrix's translation applies. Dividing by the
        // resulting w gives the perspective; a point with w of 0 has no device coordinates.
        const engine::Vector4 clip = m * engine::Vector4{p.x, p.y, p.z, 1.0f};
        return {clip.x / clip.w, clip.y / clip.w, clip.z / clip.w};
    }
};

TEST_F(CameraMatricesTest, APointLandsWhereTheCameraModelPutsIt) {
    struct Case {
        const char* name;
        bool orthographic;
        engine::Rect viewport;
        engine::Vector3 position;
        engine::Vector3 euler;
    };
    // The viewports differ in shape as well as place: on 1280 by 720 they cover 1280 by 720, 640
    // by 360 and 640 by 540 pixels, so the last has another aspect ratio than the screen.
    const Case cases[] = {
        {"perspective, whole screen", false, {0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 5.0f, -10.0f}, {20.0f, 0.0f, 0.0f}},
        {"perspective, turned, in a corner", false, {0.5f, 0.0f, 0.5f, 0.5f}, {3.0f, 2.0f, 1.0f}, {10.0f, 135.0f, 5.0f}},
        {"orthographic, offset", true, {0.25f, 0.25f, 0.5f, 0.75f}, {480.0f, 320.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    const engine::Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 4.0f}, {-3.0f, 0.5f, 8.0f}, {470.0f, 300.0f, 30.0f}};
    for (const Case& c : cases) {
        engine::GameObject* object = engine::GameObject::Create(c.name);
        auto* camera = object->AddComponent<render::Camera>();
        camera->SetOrthographic(c.orthographic);
        camera->SetOrthographicSize(320.0f);
        camera->SetFieldOfView(50.0f);
        camera->SetRect(c.viewport);
        object->transform()->SetPosition(c.position);
        object->transform()->SetEulerAngles(c.euler);
        const engine::Matrix4x4 m = window::ViewProjection(*camera);
        for (const engine::Vector3& p : points) {
            const engine::Vector3 expected = camera->WorldToViewportPoint(p);
            // Depth is tested before Device is called, because dividing by w gives no useful
            // position for a point behind a perspective camera.
            if (expected.z <= camera->nearClipPlane()) continue;  // behind: clipped, not drawn
            const engine::Vector3 device = Device(m, p);
            // Device coordinates run from -1 to 1 and viewport ones from 0 to 1: -1 becomes 0, 0
            // becomes 0.5 and 1 becomes 1.
            EXPECT_NEAR((device.x + 1.0f) * 0.5f, expected.x, 1e-4f) << c.name;
            EXPECT_NEAR((device.y + 1.0f) * 0.5f, expected.y, 1e-4f) << c.name;
        }
        // The clip planes bound the depth range.
        const engine::Vector3 ahead = object->transform()->forward();
        // Depth runs from -1 at the near plane to 1 at the far plane, the OpenGL convention. A
        // matrix made for a range from 0 to 1 would fail here, though x and y agreed.
        EXPECT_NEAR(Device(m, c.position + ahead * camera->nearClipPlane()).z, -1.0f, 1e-3f) << c.name;
        EXPECT_NEAR(Device(m, c.position + ahead * camera->farClipPlane()).z, 1.0f, 1e-3f) << c.name;
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(CameraMatricesTest, TheInterfaceMapsAsItsToolkitCameraDoes) {
    engine::GameObject* object = engine::GameObject::Create("Gui");
    object->transform()->SetPosition({480.0f, 320.0f, 5.0f});
    auto* camera = object->AddComponent<ui::UICamera>();
    const engine::Matrix4x4 m = window::InterfaceProjection(*camera, 100.0f);
    // The camera stands at z 5, so the points lie 0, 15 and -5 from it along z. None is skipped:
    // the interface draws what is behind its camera as well, within the depth passed above.
    for (const engine::Vector3 p : {engine::Vector3{480.0f, 320.0f, 5.0f}, engine::Vector3{100.0f, 600.0f, 20.0f},
                                    engine::Vector3{-50.0f, 10.0f, 0.0f}}) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(p);
        const engine::Vector3 device = Device(m, p);
        // Here the comparison is in screen pixels, so the 0 to 1 value is scaled by the
        // resolution: a device x of 0 is pixel 640. The tolerance is a hundredth of a pixel.
        EXPECT_NEAR((device.x + 1.0f) * 0.5f * 1280.0f, screen.x, 1e-2f);
        EXPECT_NEAR((device.y + 1.0f) * 0.5f * 720.0f, screen.y, 1e-2f);
        EXPECT_LE(std::abs(device.z), 1.0f) << "inside the depth range";
    }
}

}  // namespace
