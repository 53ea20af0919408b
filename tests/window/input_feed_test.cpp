// The window's keyboard and mouse reach the engine's input as its key codes, touches and mouse.
#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/window/input_feed.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::Input;
using engine::KeyCode;

class InputFeedTest : public kr_test::EngineTest {
protected:
    // Events carry window coordinates and the engine works in screen pixels, so with these sizes a
    // window step of one is two pixels.
    InputFeedTest() {
        engine::Screen::SetResolution(1280, 720, false);
        feed.SetWindowSize(640, 360);  // half the screen's pixels: a scaled window
    }

    // SDL marks an auto-repeat as another key-down with a nonzero `repeat`.
    static SDL_Event Key(SDL_Keycode key, bool down, int repeat = 0) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        event.key.repeat = static_cast<Uint8>(repeat);
        return event;
    }
    // As in SDL, x and y are in window units with y counted from the top.
    static SDL_Event Button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event Motion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }

    // The engine's next frame, then the window's next poll, as the frame loop runs them.
    void Frame() {
        // NewFrame makes the fed events visible to the queries; NewPoll then hands on a release
        // that was held back, for the frame after. In the other order a quick press and its
        // release would fall into one frame.
        Input::NewFrame();
        feed.NewPoll();
    }

    window::InputFeed feed;
};

TEST(EngineKeyTest, KeysMapToTheEngineCodesTheKeyMapsName) {
    // The last two pairs are keys without an engine code: they give None.
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_w, KeyCode::W},           {SDLK_a, KeyCode::A},          {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},      {SDLK_9, KeyCode::Alpha9},     {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},       {SDLK_UP, KeyCode::UpArrow},   {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_SPACE, KeyCode::Space},   {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_KP_PLUS, KeyCode::KeypadPlus}, {SDLK_CAPSLOCK, KeyCode::None}, {SDLK_F13, KeyCode::None},
    };
    for (const auto& [key, code] : cases) EXPECT_EQ(window::EngineKey(key), code) << SDL_GetKeyName(key);
}

TEST_F(InputFeedTest, AKeyIsHeldFromItsPressToItsReleaseAndRepeatsAreNotNewPresses) {
    feed.Feed(Key(SDLK_w, true));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    feed.Feed(Key(SDLK_w, true, 1));
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W)) << "an auto-repeat is no new press";
    // The release shows for one frame as GetKeyUp, while GetKey is already false.
    feed.Feed(Key(SDLK_w, false));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

// A click or a tap quicker than a frame arrives as a press and a release in one poll.
TEST_F(InputFeedTest, AReleaseInThePollOfItsPressWaitsForTheNextPoll) {
    Input::SetTouchSupported(true);
    // Both events of each pair are fed before any frame. Shown together, a press and its release
    // would cancel out for code that checks once a frame, so the release comes a frame later.
    feed.Feed(Key(SDLK_SPACE, true));
    feed.Feed(Key(SDLK_SPACE, false));
    feed.Feed(Button(true, 10, 10));
    feed.Feed(Button(false, 10, 10));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    // An ended touch is reported for one frame and then leaves the list.
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFeedTest, OnATouchDeviceTheLeftButtonIsTheFirstFingerInScreenPixelsFromTheBottom) {
    Input::SetTouchSupported(true);
    feed.Feed(Button(true, 100, 50));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    // The middle of the window pixel is scaled and y is turned over: (100 + 0.5) * 2 = 201 and 720
    // - (50 + 0.5) * 2 = 619. Without the half the result would be 200 and 620.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 201.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 619.0f);
    feed.Feed(Motion(110, 50));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 221.0f);
    feed.Feed(Button(false, 110, 50));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    feed.Feed(Button(false, 110, 50));  // a release without a press ends nothing more
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFeedTest, WithoutTouchTheButtonsAreTheMouseAndMotionMovesIt) {
    Input::SetTouchSupported(false);
    // The bottom left pixel of the window: x is 0.5 * 2 = 1 and y is 720 - 359.5 * 2 = 1. The
    // press sets the mouse position by itself, without a motion before it.
    feed.Feed(Button(true, 0, 359, SDL_BUTTON_RIGHT));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // The engine numbers the right button 1 and the left 0, unlike SDL's own constants.
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 1.0f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 1.0f);
    feed.Feed(Motion(320, 180));
    feed.Feed(Button(true, 320, 180));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // 320.5 * 2 = 641 and 720 - 180.5 * 2 = 359.
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 641.0f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 359.0f);
}

}  // namespace
