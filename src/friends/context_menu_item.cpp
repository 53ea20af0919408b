/*
 * Registers the menu item component with its two template fields.
 */
#include "src/friends/context_menu_item.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(ContextMenuItem, KR_FIELD(uiItem), KR_FIELD(textMesh));
