/*
 * Lays elements out in a row against a reference box. Align measures the total width first,
 * derives the starting edge from it, then walks the same list again, handing each element's left
 * edge to SnapTo.
 */
#include "src/gui/containers/horizontal_layout.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "src/gui/containers/drawn_bounds.h"
#include "src/gui/containers/layout_reference.h"

KR_RECORD(HorizontalLayout::HorizontalAlignItem, KR_FIELD(objectToAlign), KR_FIELD(paddingLeft), KR_FIELD(paddingRight));
KR_COMPONENT(HorizontalLayout, KR_FIELD(alignOn), KR_FIELD(position), KR_FIELD(objectsToAlign));

void HorizontalLayout::Align() {
    const std::optional<engine::Bounds> reference = LayoutReference(*this);
    if (!reference) return;
    engine::Vector3 own = transform()->localPosition();
    // Done before measuring, because moving this transform carries its children along.
    own.x = 0.0f;
    transform()->SetLocalPosition(own);
    float total = 0.0f;
    for (const HorizontalAlignItem& item : objectsToAlign) {
        if (const auto bounds = ShownElementBounds(item)) total += item.paddingLeft + bounds->size().x + item.paddingRight;
    }
    float d = 0.0f;
    switch (position) {
        case HorizontalPositions::Left: d = reference->min().x; break;
        // With the reference centred on 0 and a total of 100, the row starts at -50.
        case HorizontalPositions::Center: d = reference->center.x - total / 2.0f; break;
        case HorizontalPositions::Right: d = reference->max().x - total; break;
    }
    for (const HorizontalAlignItem& item : objectsToAlign) {
        const auto bounds = ShownElementBounds(item);
        // Elements without bounds take no space, matching the sum above.
        if (!bounds) continue;
        SnapTo(d + item.paddingLeft, item.objectToAlign.Get());
        d += item.paddingLeft + bounds->size().x + item.paddingRight;
    }
}

void HorizontalLayout::SnapTo(float snapPos, engine::Component* obj) {
    const std::optional<engine::Bounds> bounds = DrawnBounds(obj);
    if (!bounds) return;
    engine::Vector3 local = obj->transform()->localPosition();
    // Moves by the gap between the drawn left edge and the target, wherever the pivot lies: an
    // edge at 12 with a target of 10 shifts x by -2.
    local.x -= bounds->min().x - snapPos;
    obj->transform()->SetLocalPosition(local);
}
