/*
 * Answers button queries from the engine at once, but axis queries from the movement that Poll
 * last stored, so the axes keep their value until Poll runs again.
 */
#include "platform/input/mouse_controller.h"

#include "platform/engine/input.h"

namespace input {

MouseController::MouseController() : Controller(ControllerType::Mouse, 0, "Mouse") {
    m_buttons = {{0, "Left Mouse Button"}, {1, "Right Mouse Button"}, {2, "Mouse Button 3"}};
    m_axes = {{0, "Mouse Horizontal"}, {1, "Mouse Vertical"}};
}

bool MouseController::GetButton(int index) const {
    return index >= 0 && index < buttonCount() && engine::Input::GetMouseButton(index);
}

float MouseController::GetAxis(int index) const {
    if (index == kHorizontalAxis) return m_delta.x;
    if (index == kVerticalAxis) return m_delta.y;
    return 0.0f;
}

void MouseController::Poll() {
    const engine::Vector3 position = engine::Input::mousePosition();
    const engine::Vector2 now{position.x, position.y};
    // The first reading has nothing to move from.
    m_delta = m_seen ? engine::Vector2{now.x - m_last.x, now.y - m_last.y} : engine::Vector2{};
    // Kept for the next call's difference: from x 100 to x 130 the axis reads 30. A second call at
    // the same position would set it back to 0.
    m_last = now;
    m_seen = true;
}

}  // namespace input
