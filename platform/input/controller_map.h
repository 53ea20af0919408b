// One map of a player: the bindings of actions to the elements of one controller, grouped under a
// category ("Tank", "Aircraft") and a layout. Only enabled maps feed the actions. A keyboard map's
// bindings name their key by its code (the element index); each binding has an id unique in its
// map. Plain data owned by its Player; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/input.h"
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
    std::int32_t id = 0;
};

struct ControllerMap {
    std::string categoryName;
    std::string layoutName = "Default";
    ControllerType controllerType = ControllerType::Keyboard;
    std::int32_t controllerId = 0;
    bool enabled = false;
    std::vector<ActionElementMap> elements;
    std::int32_t categoryId = 0;
    std::int32_t layoutId = 0;

    // The binding of that id becomes a key binding of the action and pole; false when there is none.
    bool ReplaceElementMap(std::int32_t bindingId, std::int32_t actionId, AxisContribution pole, engine::KeyCode key);
    // A new key binding with an id of its own.
    ActionElementMap& CreateElementMap(std::int32_t actionId, AxisContribution pole, engine::KeyCode key);
};

}  // namespace input
