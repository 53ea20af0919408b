/*
 * Registers the throttle component, whose handlers are inline in the header.
 */
#include "src/hud/controls/throttle.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(Throttle);
