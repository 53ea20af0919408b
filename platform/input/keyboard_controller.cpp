/*
 * Treats a key code's number as its button index, so a query casts one to the other and asks the
 * engine directly, with no key state kept here.
 */
#include "platform/input/keyboard_controller.h"

namespace input {

KeyboardController::KeyboardController() : Controller(ControllerType::Keyboard, 0, "Keyboard") {
    const int count = static_cast<int>(engine::KeyCode::Count);
    m_buttons.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) m_buttons[static_cast<std::size_t>(i)].id = i;
}

bool KeyboardController::GetButton(int index) const {
    // Index 0 is "None", which is no key.
    if (index <= 0 || index >= buttonCount()) return false;
    return engine::Input::GetKey(static_cast<engine::KeyCode>(index));
}

std::optional<engine::KeyCode> KeyboardController::PollPressedKey() {
    // When several keys go down together, the lowest code is returned.
    for (int i = 1; i < static_cast<int>(engine::KeyCode::Count); ++i) {
        if (engine::Input::GetKeyDown(static_cast<engine::KeyCode>(i))) return static_cast<engine::KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace input
