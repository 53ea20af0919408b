/*
 * Registers the marker component, which has no fields to store.
 */
#include "src/core/reference_helper.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(ReferenceHelper);
