/*
 * Lines up a list of items in a row or a column against the drawn bounds of a reference object.
 * Items enter through Insert, which both AddItem forms share, and Align then works in two passes:
 * the first sums the sizes and paddings of the shown items, the second walks a cursor from the
 * computed start and snaps each item to it. Positions change only when Align runs.
 */
#include "src/gui/containers/uni_aligner.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/text_mesh.h"
#include "src/core/misc_tools.h"
#include "src/gui/containers/drawn_bounds.h"

KR_RECORD(UniAligner::UniAlignerItem, KR_FIELD(objectToAlign), KR_FIELD(layout), KR_FIELD(paddingBefore),
          KR_FIELD(paddingAfter));
KR_COMPONENT(UniAligner, KR_FIELD(alignOn), KR_FIELD(position), KR_FIELD(isVertical), KR_FIELD(objectsToAlign));

engine::GameObject* UniAligner::UniAlignerItem::GetGameObject() const {
    // When both references are set, objectToAlign wins over layout, here and in WorldBounds, so
    // the object moved is the one measured.
    if (objectToAlign) return objectToAlign->gameObject();
    if (layout) return layout->gameObject();
    return nullptr;
}

engine::Bounds UniAligner::UniAlignerItem::WorldBounds() const {
    // Something that draws nothing counts as default bounds rather than stopping the alignment.
    if (objectToAlign) return DrawnBounds(objectToAlign.Get()).value_or(engine::Bounds());
    if (!layout) return engine::Bounds();
    // The toolkit keeps a layout's box in its own space.
    engine::Bounds world;
    world.SetMinMax(layout->transform()->TransformPoint(layout->GetMinBounds()),
                    layout->transform()->TransformPoint(layout->GetMaxBounds()));
    return world;
}

bool UniAligner::Insert(UniAlignerItem item, int at) {
    const int count = static_cast<int>(objectsToAlign.size());
    // -1 appends. With three items, 0 to 3 are accepted, and 3 also appends.
    if (at != -1 && (at < 0 || at > count)) {
        engine::Debug::LogError(fmt::format("Cant add item to UniAligner {0}: position {1} is outside 0..{2}",
                                            MiscTools::GetFullTransformName(transform()), at, count));
        return false;
    }
    // Read before the item is moved into the list, since a moved-from item may no longer hold its
    // references.
    engine::GameObject* object = item.GetGameObject();
    objectsToAlign.insert(at == -1 ? objectsToAlign.end() : objectsToAlign.begin() + at, std::move(item));
    AddPanelButtonSubscription(object);
    return true;
}

void UniAligner::AddItem(engine::Component* renderer, float paddingBefore, float paddingAfter, int at) {
    if (renderer == nullptr) {
        engine::Debug::LogError("Cant add item to UniAligner! Renderer is NULL.");
        return;
    }
    Insert(UniAlignerItem(renderer, paddingBefore, paddingAfter), at);
}

void UniAligner::AddItem(ui::UILayout* layout, float paddingBefore, float paddingAfter, int at) {
    if (layout == nullptr) {
        engine::Debug::LogError("Cant add item to UniAligner! _layout is NULL.");
        return;
    }
    Insert(UniAlignerItem(layout, paddingBefore, paddingAfter), at);
}

void UniAligner::Clear() {
    ReleaseItems();
    objectsToAlign.clear();
}

std::vector<engine::GameObject*> UniAligner::GetItemsList() const {
    std::vector<engine::GameObject*> objects;
    objects.reserve(objectsToAlign.size());
    // Items without any reference give null entries, so the result matches objectsToAlign index by
    // index.
    for (const UniAlignerItem& item : objectsToAlign) objects.push_back(item.GetGameObject());
    return objects;
}

void UniAligner::SnapTo(float target, float boundsCoordinate, engine::GameObject& object) const {
    // Shifts the object by the distance between its measured edge and the target: an edge at 130
    // with target 100 takes a local 50 to 20. The world distance is applied to the local position
    // as it is, which presumes parents without scale or rotation along the axis.
    engine::Vector3 local = object.transform()->localPosition();
    (isVertical ? local.y : local.x) -= boundsCoordinate - target;
    object.transform()->SetLocalPosition(local);
}

void UniAligner::Align() {
    const std::optional<engine::Bounds> reference = DrawnBounds(alignOn.Get());
    if (!reference) {
        engine::Debug::LogError("Missing Reference 'alignOn' on object " + MiscTools::GetFullTransformName(transform()));
        return;
    }
    // Done before measuring, because moving this object later would carry along any items parented
    // under it.
    engine::Vector3 own = transform()->localPosition();
    (isVertical ? own.y : own.x) = 0.0f;
    transform()->SetLocalPosition(own);

    // Hidden items take no room, paddings included; both passes use this same test, so the total
    // matches what is placed.
    const auto shown = [](const UniAlignerItem& item) {
        const engine::GameObject* object = item.GetGameObject();
        return object != nullptr && object->activeInHierarchy();
    };
    float total = 0.0f;
    for (const UniAlignerItem& item : objectsToAlign) {
        if (!shown(item)) continue;
        if (auto* label = item.GetGameObject()->GetComponent<ui::TextMesh>()) label->Commit();
        const engine::Vector3 size = item.WorldBounds().size();
        total += item.paddingBefore + (isVertical ? size.y : size.x) + item.paddingAfter;
    }
    float start = 0.0f;
    // For a reference from 0 to 100 and a total of 60, a row starts at 0, 20 or 40. A column runs
    // downwards, so its starts are 100, 80 and 60: Left means the top and Right the bottom.
    switch (position) {
        case Positions::Left: start = isVertical ? reference->max().y : reference->min().x; break;
        case Positions::Center: start = isVertical ? reference->center.y + total / 2.0f : reference->center.x - total / 2.0f; break;
        case Positions::Right: start = isVertical ? reference->min().y + total : reference->max().x - total; break;
    }
    for (const UniAlignerItem& item : objectsToAlign) {
        if (!shown(item)) continue;
        const engine::Bounds bounds = item.WorldBounds();
        if (isVertical) {
            SnapTo(start - item.paddingBefore, bounds.max().y, *item.GetGameObject());
            start -= item.paddingBefore + bounds.size().y + item.paddingAfter;
        } else {
            // From a start of 20, an item 30 wide with paddings 5 and 10 gets its left edge at 25,
            // and the next one starts at 65. The column branch mirrors this with top edges and a
            // falling start.
            SnapTo(start + item.paddingBefore, bounds.min().x, *item.GetGameObject());
            start += item.paddingBefore + bounds.size().x + item.paddingAfter;
        }
    }
}
