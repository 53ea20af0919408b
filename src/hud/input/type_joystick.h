// `TypeJoystick`: how the floating touch joystick turns a drag into the aiming axes; the values are
// those of the stored turret control setting. `FloatSpeedXYJoystick::TypeJoystick` names it.
#pragma once

#include <cstdint>

enum class TypeJoystick : std::int32_t {
    floatingX = 0,  // horizontal deflection only
    speed = 1,      // horizontal speed of the finger, median-filtered
    floating = 2,   // both axes
    floatingY = 3,  // vertical deflection only
};
