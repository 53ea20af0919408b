// An input behaviour of a player: the tuning its actions share (the sensitivity of joystick axes
// and how long a press counts as a tap), kept with the player and stored with its key maps.
// Plain data owned by its Player; main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace input {

struct InputBehavior {
    std::int32_t id = 0;
    std::string name = "Default";
    float joystickAxisSensitivity = 1.0f;
    float buttonShortPressTime = 0.25f;
};

}  // namespace input
