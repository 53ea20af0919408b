/*
 * Looks up the world bounds that stacking works from; a missing reference is logged, while a
 * missing or inactive element is passed over silently.
 */
#include "src/gui/containers/layout_reference.h"

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "src/core/misc_tools.h"
#include "src/gui/containers/drawn_bounds.h"

std::optional<engine::Bounds> LayoutReference(const Layout& layout) {
    std::optional<engine::Bounds> reference = DrawnBounds(layout.alignOn.Get());
    if (!reference) {
        engine::Debug::LogError("Missing Reference 'alignOn' on object " + MiscTools::GetFullTransformName(layout.transform()));
    }
    return reference;
}

std::optional<engine::Bounds> ShownElementBounds(const Layout::AlignItem& item) {
    const engine::GameObject* object = item.GetObject();
    // An element may have no object, so null is tested before its active state.
    if (object == nullptr || !object->activeInHierarchy()) return std::nullopt;
    return DrawnBounds(item.objectToAlign.Get());
}
