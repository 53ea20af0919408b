/*
 * Registers the card as a component derived from `PlayerCountMapSelector`, without fields.
 */
#include "src/battle/map_selector.h"

#include "platform/engine/component_registry.h"

KR_DERIVED_COMPONENT(MapSelector, PlayerCountMapSelector);
