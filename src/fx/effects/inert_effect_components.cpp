/*
 * Registers two components that have no code of their own.
 */
#include "src/fx/effects/inert_effect_components.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(OverrideSpikeManager);
KR_COMPONENT(MeshBoundCorrector, KR_FIELD(sizeMultiplier), KR_FIELD(mesh));
