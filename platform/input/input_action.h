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
    // The action category; the key maps edit the actions of category 0.
    std::int32_t categoryId = 0;
    // What each way of an axis action does ("Turn Left", "Turn Right").
    std::string positiveDescriptiveName;
    std::string negativeDescriptiveName;
};

}  // namespace input
