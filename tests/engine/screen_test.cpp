/*
 * Checks the screen's size, full-screen flag and orientation. These are static and shared by the
 * whole process, so each test puts the starting values back at its end for the tests that follow.
 */
#include "platform/engine/screen.h"

#include <gtest/gtest.h>

#include "tests/testing/log_capture.h"

namespace {

using engine::Screen;
using engine::ScreenOrientation;

TEST(Screen, SetResolutionAppliesAtOnceAndRefusesEmptySizes) {
    kr_test::LogCapture log;
    Screen::SetResolution(1280, 720, false);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(Screen::fullScreen());
    // A refused call changes nothing: full screen was asked for here as well, and it stays off.
    Screen::SetResolution(0, 720, true);
    Screen::SetResolution(1280, -1, true);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // currentResolution does not follow SetResolution: it still gives the default width while
    // width() is 1280.
    EXPECT_EQ(Screen::currentResolution().width, Screen::kDefaultWidth);
    Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight, true);
}

TEST(Screen, TurningToPortraitAndBackSwapsTheSides) {
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), Screen::kDefaultHeight);
    EXPECT_EQ(Screen::height(), Screen::kDefaultWidth);
    // From one portrait orientation to the other the sides must not swap a second time.
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::width(), Screen::kDefaultHeight);
    // AutoRotation alone turns nothing, so the portrait sides stay.
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::width(), Screen::kDefaultHeight);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
}

}  // namespace
