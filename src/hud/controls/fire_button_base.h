// `FireButtonBase`: an on-screen fire button; the battle interface keeps its buttons by the shell
// type they fire. A component of the battle interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "src/battle/base/shell_type.h"

class FireButtonBase : public engine::Behaviour {
public:
    ShellType shellType = ShellType::Usual;
};
