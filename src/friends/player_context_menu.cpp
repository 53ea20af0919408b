/*
 * Registers both menu types as components derived from KR::ContextMenu.
 */
#include "src/friends/player_context_menu.h"

#include "platform/engine/component_registry.h"

KR_DERIVED_COMPONENT(PlayerContextMenu, KR::ContextMenu);
KR_DERIVED_COMPONENT(ClanContextMenu, KR::ContextMenu);
