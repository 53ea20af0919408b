/*
 * Checks that anchored objects sit at the named points of a camera's visible area and move when
 * the resolution or the camera changes. Anchors are set up first and placed when a frame runs, or
 * at once when a camera is assigned. The expected positions are the camera's position plus half
 * the visible size, plus the anchor's offset.
 */
#include "platform/ui/camera_anchor.h"

#include <gtest/gtest.h>

#include "tests/ui/ui_scene.h"

namespace ui {
namespace {

class CameraAnchorTest : public UiScene {
protected:
    // Parented under the camera so that the anchor can find it. The point and offset are set after
    // the component is added, so the position is not settled until the next Frame().
    CameraAnchor* Anchored(Anchor point, engine::Vector2 offset = {}) {
        engine::GameObject* object = engine::GameObject::Create(std::string("Anchor (") + std::string(AnchorName(point)) + ")");
        object->transform()->SetParent(cameraObject->transform(), false);
        CameraAnchor* anchor = object->AddComponent<CameraAnchor>();
        anchor->anchorPoint = point;
        anchor->offset = offset;
        return anchor;
    }
    engine::Vector3 At(const CameraAnchor* a) const { return a->transform()->position(); }
};

TEST_F(CameraAnchorTest, CornersAndCentreFollowAResolutionChange) {
    CameraAnchor* lowerLeft = Anchored(Anchor::LowerLeft);
    // The offset is added to the corner: (480 - 10, 320 - 20) gives (470, 300), and on the wider
    // screen 640 - 10 gives 630.
    CameraAnchor* upperRight = Anchored(Anchor::UpperRight, {-10, -20});
    CameraAnchor* centre = Anchored(Anchor::MiddleCenter);
    Frame();
    EXPECT_EQ(At(lowerLeft), engine::Vector3(-480, -320, 0));
    EXPECT_EQ(At(upperRight), engine::Vector3(470, 300, 0));
    EXPECT_EQ(At(centre), engine::Vector3(0, 0, 0));

    // A wider screen of the same height: the native height still fills it, so the sides move out.
    engine::Screen::SetResolution(1280, 640, true);
    Frame();
    EXPECT_EQ(At(lowerLeft), engine::Vector3(-640, -320, 0));
    EXPECT_EQ(At(upperRight), engine::Vector3(630, 300, 0));
    EXPECT_EQ(At(centre), engine::Vector3(0, 0, 0));
}

TEST_F(CameraAnchorTest, FollowsTheCameraItWasGiven) {
    engine::GameObject* other = engine::GameObject::Create("OverlayCamera");
    other->transform()->SetPosition({1000, 0, 0});
    UICamera* overlay = other->AddComponent<UICamera>();
    CameraAnchor* anchor = Anchored(Anchor::MiddleLeft);
    // Takes effect without a frame: the left edge is half of 960 from the overlay's x, so 1000 -
    // 480 = 520. Later camera moves are picked up by the next frame.
    anchor->SetAnchorCamera(overlay);
    EXPECT_EQ(At(anchor), engine::Vector3(520, 0, 0));
    other->transform()->SetPosition({2000, 0, 0});
    Frame();
    EXPECT_EQ(At(anchor), engine::Vector3(1520, 0, 0));
}

// The object is outside the camera's hierarchy and is given no camera, so its position, depth
// included, must survive the frame.
TEST_F(CameraAnchorTest, WithoutACameraStaysPut) {
    engine::GameObject* loose = engine::GameObject::Create("loose");
    loose->transform()->SetPosition({5, 6, 7});
    loose->AddComponent<CameraAnchor>()->anchorPoint = Anchor::LowerRight;
    Frame();
    EXPECT_EQ(loose->transform()->position(), engine::Vector3(5, 6, 7));
}

TEST_F(CameraAnchorTest, CameraReportsItsAreaAndPlatform) {
    EXPECT_EQ(camera->ScreenExtents(), engine::Rect(-480, -320, 960, 640));
    EXPECT_EQ(camera->NativeResolution(), engine::Vector2(960, 640));
    EXPECT_EQ(UICamera::CurrentPlatform(), "1x");
    // Twice the native 960 x 640 in both directions, which selects "2x". A platform set by hand
    // below wins over this, although the resolution stays the same.
    engine::Screen::SetResolution(1920, 1280, true);
    EXPECT_EQ(UICamera::CurrentPlatform(), "2x");
    EXPECT_EQ(camera->WorldToScreenPoint(camera->ScreenToWorldPoint({100, 200, 0})), engine::Vector3(100, 200, 0));
    UICamera::SetCurrentPlatform("4x");
    EXPECT_EQ(UICamera::CurrentPlatform(), "4x");
}

}  // namespace
}  // namespace ui
