// The mouse as a controller: buttons 0 left, 1 right, 2 middle, and two axes, the pointer's
// movement since the previous frame in pixels (horizontal, vertical). A touch screen reaches it
// through the engine's mouse emulation by the first finger. One, owned by the InputManager; main
// thread only.
#pragma once

#include "platform/engine/vector2.h"
#include "platform/input/controller.h"

namespace input {

class MouseController final : public Controller {
public:
    static constexpr int kHorizontalAxis = 0;
    static constexpr int kVerticalAxis = 1;

    MouseController();

    bool GetButton(int index) const override;
    float GetAxis(int index) const override;
    void Poll() override;

private:
    engine::Vector2 m_last;
    engine::Vector2 m_delta;
    bool m_seen = false;
};

}  // namespace input
