// One map of a player: the bindings of actions to the elements of one controller, grouped under a
// category ("Tank", "Aircraft") and a layout. Only enabled maps feed the actions. Plain data owned
// by its Player; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/controller.h"

namespace input {

// Which way a button bound to an axis action pushes it.
enum class AxisContribution : std::uint8_t { Positive, Negative };

struct ActionElementMap {
    std::int32_t actionId = 0;
    ElementType elementType = ElementType::Button;
    int elementIndex = 0;
    AxisContribution axisContribution = AxisContribution::Positive;
    bool invert = false;
};

struct ControllerMap {
    std::string categoryName;
    std::string layoutName = "Default";
    ControllerType controllerType = ControllerType::Keyboard;
    std::int32_t controllerId = 0;
    bool enabled = false;
    std::vector<ActionElementMap> elements;
};

}  // namespace input
