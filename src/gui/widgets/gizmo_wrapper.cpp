/*
 * Registers the marker component and its two settings, nothing more.
 */
#include "src/gui/widgets/gizmo_wrapper.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(GizmoWrapper, KR_FIELD(color), KR_FIELD(size));
