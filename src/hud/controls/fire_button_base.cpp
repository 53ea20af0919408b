#include "src/hud/controls/fire_button_base.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(FireButtonBase, KR_FIELD(shellType));
