#include "src/hud/input/joystick_manager.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(JoystickManager, KR_FIELD(joysticks));
