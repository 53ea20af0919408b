// The names of the engine's key codes as the key maps store and show them ("None", "A", "Space",
// "LeftArrow", ...). Stateless; any thread.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/input.h"

namespace input {

// "None" for a value outside the codes.
std::string_view KeyCodeName(engine::KeyCode key);
std::optional<engine::KeyCode> KeyCodeOfName(std::string_view name);

}  // namespace input
