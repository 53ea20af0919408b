// The key maps and input behaviours as XML texts, the form the player's maps are stored in:
//   <ControllerMap controllerType="Keyboard" categoryId="5" categoryName="Ugrastan" layoutId="0">
//     <ActionElementMap id="0" actionId="1" pole="Positive" keyCode="W"/>
//   </ControllerMap>
//   <InputBehavior id="0" name="Default" joystickAxisSensitivity="1" buttonShortPressTime="0.25"/>
// A text that is not such a document (a missing or unreadable attribute, an unknown key name) is
// refused whole. Stateless; main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/controller_map.h"
#include "platform/input/input_behavior.h"

namespace input {

std::string ToXml(const ControllerMap& map);
// Only keyboard maps are read.
std::optional<ControllerMap> KeyboardMapFromXml(std::string_view text);

std::string ToXml(const InputBehavior& behavior);
// Changes `behavior` only when the whole text reads; false otherwise.
bool ImportXml(InputBehavior& behavior, std::string_view text);

}  // namespace input
