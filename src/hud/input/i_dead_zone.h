// `IDeadZone`: a screen rectangle, in pixels, that the floating touch joystick leaves to another
// control. Registered with `JoystickManager` while its object is active.
#pragma once

#include "platform/engine/rect.h"

class IDeadZone {
public:
    virtual ~IDeadZone() = default;
    virtual engine::Rect GetDeadZone() const = 0;
};
