#include "src/hud/controls/throttle_level.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(ThrottleLevel);
