/*
 * Registers the two components and the fields they expose.
 */
#include "src/gui/widgets/ui_button.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(UIButton, KR_FIELD(uiItem), KR_FIELD(boxCollider), KR_FIELD(depthMask));
KR_COMPONENT(UIField, KR_FIELD(depthmask));
