/*
 * Moves a layout's two corners by the given amounts and tells listeners once the new bounds are in
 * place.
 */
#include "platform/ui/ui_layout.h"

#include "platform/engine/component_registry.h"

namespace ui {

void UILayout::Reshape(engine::Vector3 dMin, engine::Vector3 dMax) {
    if (dMin == engine::Vector3::zero() && dMax == engine::Vector3::zero()) return;
    bMin += dMin;
    bMax += dMax;
    OnReshape.Invoke(dMin, dMax);
}

KR_COMPONENT(UILayout, KR_FIELD(bMin), KR_FIELD(bMax));

}  // namespace ui
