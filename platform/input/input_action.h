// A named action of the configuration ("Fire Primary", "Turn Left/Right"): what game code asks
// the players about. Plain data held by the InputManager; main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace input {

enum class ActionType : std::uint8_t { Axis, Button };

struct InputAction {
    std::int32_t id = 0;
    std::string name;
    ActionType type = ActionType::Button;
};

}  // namespace input
