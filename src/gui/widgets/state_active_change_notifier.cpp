/*
 * Registers the component without fields; its methods are inline in the class.
 */
#include "src/gui/widgets/state_active_change_notifier.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(StateActiveChangeNotifier);
