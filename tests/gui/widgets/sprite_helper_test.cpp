/*
 * Checks that a SpriteHelper places its listed objects by the screen's aspect ratio, using four
 * resolutions. A tagged camera is made once, then each case sets the resolution before creating a
 * fresh object and helper and running one frame.
 */
#include "src/gui/widgets/sprite_helper.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "tests/testing/engine_fixture.h"

namespace {

class SpriteHelperTest : public kr_test::EngineTest {};

TEST_F(SpriteHelperTest, OnlyFiveByFourScreensMoveTheLadiesDown) {
    struct Case {
        int width;
        int height;
        float y;
    };
    // Aspect 1.25 is 125 after the ceiling; 1.2501 is already 126.
    const Case cases[] = {{1250, 1000, -40.0f}, {12501, 10000, 10.0f}, {1024, 768, 10.0f}, {1920, 1080, 10.0f}};
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<render::Camera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetResolution(c.width, c.height, false);
        engine::GameObject* lady = engine::GameObject::Create("lady");
        lady->transform()->SetLocalPosition(engine::Vector3(0.0f, 10.0f, 0.0f));
        auto* helper = engine::GameObject::Create("Helper")->AddComponent<SpriteHelper>();
        // The list is filled after the component is added but before the first frame, which is
        // when the position is checked.
        helper->ladies.emplace_back(lady);
        Frames(1);
        EXPECT_FLOAT_EQ(lady->transform()->localPosition().y, c.y);
    }
}

}  // namespace
