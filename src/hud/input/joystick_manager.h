// `JoystickManager`: the on-screen sticks of the battle interface, in their template order (the
// movement stick first). A component of the battle interface; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class JoystickManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> joysticks;
};
