// The engine's screen captures, with a window, are written as PNG files of what it drew; a file
// that cannot be written is logged and the rest still are.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/screen_capture.h"
#include "platform/render/camera.h"
#include "platform/render/image_codec.h"
#include "tests/testing/engine_fixture.h"
#include "tests/window/window_picture.h"

namespace {

class WindowCaptureTest : public kr_test::EngineTest {};

TEST_F(WindowCaptureTest, ACaptureIsThePictureTheWindowDrew) {
    std::unique_ptr<window::Window> shown = kr_test::OpenWindow();
    ASSERT_NE(shown, nullptr);
    // A sky camera over the left half, nothing on the right.
    engine::GameObject::Create("Camera")->AddComponent<render::Camera>()->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    const std::string good = (dataDir.Path() / "shot.png").string();
    const std::string bad = (dataDir.Path() / "missing" / "shot.png").string();
    engine::ScreenCapture::CaptureScreenshot(bad);
    engine::ScreenCapture::CaptureScreenshot(good);
    const kr_test::Picture drawn = kr_test::Snap(*shown);
    shown->WritePendingCaptures();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot write the screenshot " + bad));
    std::ifstream in(good, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto picture = engine::image::Decode(bytes);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, drawn.width);
    EXPECT_EQ(picture->height, drawn.height);
    EXPECT_EQ(picture->rgba, drawn.rgba);
    const engine::Color32 left = drawn.At(10, 10), right = drawn.At(1270, 710);
    EXPECT_GT(left.b, 150) << "the sky camera's half";
    EXPECT_EQ(right.r + right.g + right.b, 0) << "no camera draws the right half";

    // Written once: the next call writes nothing again.
    std::filesystem::remove(good);
    shown->WritePendingCaptures();
    EXPECT_FALSE(std::filesystem::exists(good));
}

}  // namespace
