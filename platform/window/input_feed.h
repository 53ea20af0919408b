// Turns the window's keyboard and mouse events into the engine's staged input: keys by their
// engine codes (the key maps and the remapping page read those), and the left mouse button as the
// first finger's touch on a touch device, else as the mouse, with window pixels turned into screen
// pixels (origin bottom left). A release that comes in the same poll as its press is held to the
// next poll, so the engine sees every press for at least a frame. Owned by the Window; main thread.
#pragma once

#include <bitset>
#include <cstdint>

#include "platform/engine/input.h"

union SDL_Event;

namespace window {

// The engine's key for an SDL key code; KeyCode::None for keys the engine does not know.
engine::KeyCode EngineKey(int32_t sdlKey);

class InputFeed {
public:
    // The window's drawable size, for the pixel mapping.
    void SetWindowSize(int width, int height);
    // Called before each poll's events: hands on the releases held from the last poll.
    void NewPoll();
    void Feed(const SDL_Event& event);

private:
    static constexpr int kKeys = static_cast<int>(engine::KeyCode::Count);

    engine::Vector2 ToScreen(int x, int y) const;

    int m_width = 1;
    int m_height = 1;
    bool m_touching = false;
    // Pressed during this poll, and released during it after the press (held to the next).
    std::bitset<kKeys> m_keysPressed, m_keysHeld;
    bool m_buttonsPressed[engine::Input::kMouseButtons] = {};
    bool m_buttonsHeld[engine::Input::kMouseButtons] = {};
    bool m_touchPressed = false;
    bool m_touchHeld = false;
};

}  // namespace window
