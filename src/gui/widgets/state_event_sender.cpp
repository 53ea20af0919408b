/*
 * Registers the component without fields; its methods are inline in the class.
 */
#include "src/gui/widgets/state_event_sender.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(StateEventSender);
