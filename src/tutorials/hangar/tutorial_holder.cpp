/*
 * Registers the holder component with its `wrapper` and `anchors` fields under the engine's
 * component registry.
 */
#include "src/tutorials/hangar/tutorial_holder.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(TutorialHolder, KR_FIELD(wrapper), KR_FIELD(anchors));
