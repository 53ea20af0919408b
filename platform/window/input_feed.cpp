/*
 * Translates SDL events into the engine's injected input, with the left mouse button acting as a
 * finger where touch is supported. A press goes through at once, but a release that comes in the
 * same poll as its press is held back until the next NewPoll; otherwise a quick tap would begin
 * and end before the game could see it. Call NewPoll before feeding a poll's events, and
 * SetWindowSize whenever the window's size changes, since positions are scaled by it.
 */
#include "platform/window/input_feed.h"

#include <SDL.h>

#include "platform/engine/screen.h"

namespace window {
namespace {

// The finger the mouse stands in for.
constexpr int32_t kMouseFinger = 0;

}  // namespace

// Letters, digits and function keys are mapped by offset, which needs both enums to number each
// run without gaps: SDLK_c is 2 past SDLK_a and so gives A + 2. A key not covered gives None,
// which Feed drops.
engine::KeyCode EngineKey(int32_t sdlKey) {
    using engine::KeyCode;
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKey - SDLK_a));
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdlKey - SDLK_0));
    }
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
    switch (sdlKey) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        default: return KeyCode::None;
    }
}

// At least 1 each way, because ToScreen divides by both.
void InputFeed::SetWindowSize(int width, int height) {
    m_width = width > 0 ? width : 1;
    m_height = height > 0 ? height : 1;
}

// Sends the releases held back during the previous poll, then forgets which presses were new. Run
// after a poll's events instead, it would send a release in the same poll as its press. m_touching
// is left alone, as the finger may still be down.
void InputFeed::NewPoll() {
    using engine::Input;
    for (int key = 0; key < kKeys; ++key) {
        if (m_keysHeld[static_cast<size_t>(key)]) Input::InjectKey(static_cast<engine::KeyCode>(key), false);
    }
    for (int button = 0; button < Input::kMouseButtons; ++button) {
        if (m_buttonsHeld[button]) Input::InjectMouseButton(button, false);
        m_buttonsHeld[button] = m_buttonsPressed[button] = false;
    }
    if (m_touchHeld) Input::InjectTouchEnd(kMouseFinger);
    m_keysHeld.reset();
    m_keysPressed.reset();
    m_touchHeld = m_touchPressed = false;
}

engine::Vector2 InputFeed::ToScreen(int x, int y) const {
    const float sx = static_cast<float>(engine::Screen::width()) / static_cast<float>(m_width);
    const float sy = static_cast<float>(engine::Screen::height()) / static_cast<float>(m_height);
    // Window rows count down from the top and screen rows up from the bottom; the half aims at the
    // pixel's centre. For a 400 by 300 window on an 800 by 600 screen, (0, 0) becomes (1, 599) and
    // (0, 299) becomes (1, 1).
    return {(static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(m_height - y) - 0.5f) * sy};
}

void InputFeed::Feed(const SDL_Event& event) {
    using engine::Input;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat of a held key is not a new press.
            if (event.key.repeat != 0) return;
            const engine::KeyCode key = EngineKey(event.key.keysym.sym);
            if (key == engine::KeyCode::None) return;
            const auto slot = static_cast<size_t>(key);
            if (event.type == SDL_KEYDOWN) {
                m_keysPressed.set(slot);
                Input::InjectKey(key, true);
            } else if (m_keysPressed.test(slot)) {
                m_keysHeld.set(slot);
            } else {
                Input::InjectKey(key, false);
            }
            return;
        }
        case SDL_MOUSEMOTION: {
            const engine::Vector2 at = ToScreen(event.motion.x, event.motion.y);
            Input::InjectMousePosition(at);
            // Stops at the button's release, even while the touch end is still held back.
            if (m_touching) Input::InjectTouchMove(kMouseFinger, at);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const engine::Vector2 at = ToScreen(event.button.x, event.button.y);
            // Left is 0 and right is 1; the middle button and any others share 2.
            const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // The left button becomes a touch alone here: neither a mouse button nor a mouse
            // position is injected for it.
            if (button == 0 && Input::touchSupported()) {
                // The m_touching checks keep touches paired: a second press begins no new touch,
                // and a release without a touch ends nothing.
                if (down && !m_touching) {
                    Input::InjectTouchBegin(kMouseFinger, at);
                    m_touchPressed = true;
                }
                if (!down && m_touching) {
                    if (m_touchPressed) m_touchHeld = true;
                    else Input::InjectTouchEnd(kMouseFinger);
                }
                m_touching = down;
                return;
            }
            Input::InjectMousePosition(at);
            if (down) {
                m_buttonsPressed[button] = true;
                // The position was injected first, so the press is seen where it happened.
                Input::InjectMouseButton(button, true);
            } else if (m_buttonsPressed[button]) {
                m_buttonsHeld[button] = true;
            } else {
                Input::InjectMouseButton(button, false);
            }
            return;
        }
        default: return;
    }
}

}  // namespace window
