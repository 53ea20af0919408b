// The keyboard as a controller: one button per engine key code (the button index is the code's
// value), no axes. Reads the engine's key state of the current frame. One, owned by the
// InputManager; main thread only.
#pragma once

#include <optional>

#include "platform/engine/input.h"
#include "platform/input/controller.h"

namespace input {

class KeyboardController final : public Controller {
public:
    KeyboardController();

    static int ButtonOf(engine::KeyCode key) { return static_cast<int>(key); }
    // The first key that went down in this frame, if any.
    static std::optional<engine::KeyCode> PollPressedKey();

    bool GetButton(int index) const override;
    float GetAxis(int) const override { return 0.0f; }
};

}  // namespace input
