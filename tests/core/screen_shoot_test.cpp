#include "src/core/screen_shoot.h"

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/screen_capture.h"
#include "platform/engine/time.h"
#include "platform/ui/ui_camera.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ScreenShootTest : public kr_test::EngineTest {
protected:
    ScreenShoot* Make() { return engine::GameObject::Create("Shooter")->AddComponent<ScreenShoot>(); }
    // A key pressed in one frame and released in the next.
    void Tap(engine::KeyCode key) {
        engine::Input::InjectKeyTap(key);
        Frames(2);
    }
    // The record of captures lasts for the process: a test counts its own.
    std::size_t Shots() const { return engine::ScreenCapture::Captures().size() - shotsBefore; }
    const engine::ScreenCapture::Capture& Shot(std::size_t index) const {
        return engine::ScreenCapture::Captures()[shotsBefore + index];
    }
    const std::size_t shotsBefore = engine::ScreenCapture::Captures().size();
};

TEST_F(ScreenShootTest, ReleasingTheShotKeyNumbersTheFiles) {
    ScreenShoot* shooter = Make();
    shooter->scale = 2;
    Frames(1);
    Tap(engine::KeyCode::F12);
    Tap(engine::KeyCode::F12);
    ASSERT_EQ(Shots(), 2u);
    EXPECT_EQ(Shot(0).filename, "Screenshot_1.png");
    EXPECT_EQ(Shot(1).filename, "Screenshot_2.png");
    EXPECT_EQ(Shot(0).width, engine::Screen::width() * 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Screenshot_2.png taken!"));
}

TEST_F(ScreenShootTest, SlowMotionKeyToggles) {
    Make();
    Frames(1);
    Tap(engine::KeyCode::P);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // the default ratio stops time
    Tap(engine::KeyCode::P);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ScreenShootTest, TimerKeyTogglesPeriodicShots) {
    Make();
    Frames(1);
    Tap(engine::KeyCode::F11);
    Tap(engine::KeyCode::F11);  // off again within the second
    For(2.0f);
    EXPECT_EQ(Shots(), 0u);

    // Each shot sets the next a period after its own frame, so shots come every 1.1 s at 0.1 s frames.
    Tap(engine::KeyCode::F11);
    For(1.0f);
    EXPECT_EQ(Shots(), 0u);
    For(2.5f);
    EXPECT_EQ(Shots(), 3u);
}

TEST_F(ScreenShootTest, OneAtATimeAndCamerasHiddenDuringTheShot) {
    ScreenShoot* first = Make();
    ScreenShoot* second = Make();
    const engine::Ref<engine::GameObject> secondObject = second->gameObject();
    Frames(1);
    EXPECT_EQ(ScreenShoot::instance(), first);
    EXPECT_EQ(secondObject, nullptr);

    auto* camera = engine::GameObject::Create("GuiCamera")->AddComponent<ui::UICamera>();
    first->OnSceneLoaded({});
    ASSERT_EQ(first->guiCameras().size(), 1u);
    first->hideGUI = true;
    first->GetScreenshot();
    EXPECT_FALSE(camera->enabled());  // waits for the end of the frame
    EXPECT_EQ(Shots(), 0u);
    Frames(1);
    EXPECT_EQ(Shots(), 1u);
    EXPECT_TRUE(camera->enabled());
}

}  // namespace
