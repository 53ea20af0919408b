/*
 * Checks how a camera aspect is sorted into a ratio class and how the ScreenExtensions component
 * watches the screen. The component corrects a too narrow screen when it is added, then follows
 * size and window mode frame by frame and announces each finished change through events.
 */
#include "src/data/screen_extensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "tests/data/support/event_log.h"
#include "tests/testing/engine_fixture.h"

namespace {

using ::testing::ElementsAre;
using kr_test::EngineTest;
using Aspect = ScreenExtensions::AspectRatio;

TEST(ScreenExtensionsAspect, ClassesOfTheCameraAspect) {
    // 1.735, 1.335 and 1.595 are near but not equal to 16:9, 4:3 and 16:10, so classes have a
    // tolerance. 2.0 fits none of them and falls back to 16:9.
    for (const auto& [aspect, expected] : {std::pair{1.7777f, Aspect::SixteenToNine}, {1.735f, Aspect::SixteenToNine},
                                           {1.335f, Aspect::FourToThree}, {1.595f, Aspect::SixteenToTen},
                                           {2.0f, Aspect::SixteenToNine}}) {
        EXPECT_EQ(ScreenExtensions::AspectFor(aspect), expected) << aspect;
    }
}

TEST_F(EngineTest, NarrowScreenAsksFor1920x1080AndEndsWithOneResolutionChange) {
    engine::Screen::SetResolution(2340, 1080, false);
    // The log has to listen before the component is added, or an early event would be missed.
    kr_test::EventLog events{EventId::ResolutionChanged};
    engine::GameObject::Create("Screen")->AddComponent<ScreenExtensions>();
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_EQ(engine::Screen::height(), 1080);
    EXPECT_FALSE(engine::Screen::fullScreen());
    Frames(8);
    EXPECT_THAT(events.entries, ElementsAre("ResolutionChanged: null"));
}

TEST_F(EngineTest, SixteenToNineIsLeftAloneAndAResizeDuringAChangeWaitsForItsEnd) {
    engine::Screen::SetResolution(1920, 1080, true);
    kr_test::EventLog events{EventId::ResolutionChanged, EventId::WindowModeChanged};
    engine::GameObject::Create("Screen")->AddComponent<ScreenExtensions>();
    Frames(2);
    EXPECT_TRUE(events.entries.empty());
    engine::Screen::SetResolution(1600, 1200, true);
    Frames(1);
    // This resize arrives while the first change is still running. It isn't lost: once that change
    // has ended, the new mode and size are noticed and announced in turn, which explains the
    // second ResolutionChanged.
    engine::Screen::SetResolution(1280, 800, false);
    Frames(1);
    EXPECT_TRUE(events.entries.empty()) << "nothing is looked at while a change runs";
    Frames(6);
    EXPECT_THAT(events.entries,
                ElementsAre("ResolutionChanged: null", "WindowModeChanged: null", "ResolutionChanged: null"));
}

}  // namespace
