/*
 * Registers the random map's card as a component without fields of its own.
 */
#include "src/battle/random_map_selector_item.h"

#include "platform/engine/component_registry.h"

KR_DERIVED_COMPONENT(RandomMapSelectorItem, MapSelectorBase);
