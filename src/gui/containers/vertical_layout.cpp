/*
 * Lays the column out in two passes over the shown elements: the first sums heights and paddings,
 * the second places them from the lowest upward. `position` only decides where the running bottom
 * edge `c` starts.
 */
#include "src/gui/containers/vertical_layout.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "src/gui/containers/drawn_bounds.h"
#include "src/gui/containers/layout_reference.h"

KR_RECORD(VerticalLayout::VerticalAlignItem, KR_FIELD(objectToAlign), KR_FIELD(paddingTop), KR_FIELD(paddingBottom));
KR_COMPONENT(VerticalLayout, KR_FIELD(alignOn), KR_FIELD(position), KR_FIELD(objectsToAlign));

void VerticalLayout::Align() {
    const std::optional<engine::Bounds> reference = LayoutReference(*this);
    if (!reference) return;
    engine::Vector3 own = transform()->localPosition();
    own.y = 0.0f;
    transform()->SetLocalPosition(own);
    float total = 0.0f;
    for (const VerticalAlignItem& item : objectsToAlign) {
        if (const auto bounds = ShownElementBounds(item)) total += item.paddingTop + bounds->size().y + item.paddingBottom;
    }
    float c = 0.0f;
    switch (position) {
        case VerticalPositions::Top: c = reference->max().y - total; break;
        case VerticalPositions::Middle: c = reference->center.y - total / 2.0f; break;
        case VerticalPositions::Bottom: c = reference->min().y; break;
    }
    // Walked backwards so that the first element ends highest. With heights 20 and 30,
    // `paddingTop` 5 on both and the middle at 0, the total is 60 and `c` starts at -30: the last
    // element's bottom lies at -25, `c` becomes 5, and the first spans 10 to 30.
    for (auto item = objectsToAlign.rbegin(); item != objectsToAlign.rend(); ++item) {
        const auto bounds = ShownElementBounds(*item);
        if (!bounds) continue;
        SnapTo(c + item->paddingTop, item->objectToAlign.Get());
        c += item->paddingTop + bounds->size().y + item->paddingBottom;
    }
}

void VerticalLayout::SnapTo(float snapPos, engine::Component* obj) {
    const std::optional<engine::Bounds> bounds = DrawnBounds(obj);
    if (!bounds) return;
    engine::Vector3 local = obj->transform()->localPosition();
    // Shifts by the bounds' distance, so the object's pivot need not be at its bottom edge.
    local.y -= bounds->min().y - snapPos;
    obj->transform()->SetLocalPosition(local);
}
