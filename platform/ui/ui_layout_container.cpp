/*
 * Keeps an ordered list of layouts, lays them end to end along one axis and fits the container's
 * own box to them. Inserting and removing both edit the list and finish in Arrange, which drops
 * destroyed entries, places the rest by moving their transforms and resizes through SetBounds.
 * Setting `direction` or `spacing` moves nothing by itself; it shows at the next Arrange.
 */
#include "platform/ui/ui_layout_container.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"

namespace ui {

UILayout* UILayoutContainer::ItemAt(int index) const {
    if (index < 0 || index >= ItemCount()) return nullptr;
    return m_items[static_cast<size_t>(index)].Get();
}

void UILayoutContainer::InsertLayout(int index, UILayout* layout) {
    if (layout == nullptr || layout == this ||
        std::find(m_items.begin(), m_items.end(), layout) != m_items.end()) {
        engine::Debug::LogError("UILayoutContainer: the layout is missing or already held");
        return;
    }
    index = std::clamp(index, 0, ItemCount());
    m_items.insert(m_items.begin() + index, engine::Ref<UILayout>(layout));
    layout->transform()->SetParent(transform(), false);
    Arrange();
}

bool UILayoutContainer::RemoveLayout(UILayout* layout) {
    const auto it = std::find(m_items.begin(), m_items.end(), layout);
    // Destroyed entries compare equal to null, so a null argument could find one; it is turned
    // down even then.
    if (layout == nullptr || it == m_items.end()) return false;
    m_items.erase(it);
    Arrange();
    return true;
}

float UILayoutContainer::Length(const UILayout& item, Direction direction) {
    const engine::Vector3 size = item.GetSize();
    return direction == Direction::Horizontal ? size.x : size.y;
}

float UILayoutContainer::GetMeasuredLength() const {
    float length = 0.0f;
    int count = 0;
    for (const auto& ref : m_items) {
        if (const UILayout* item = ref.Get()) {
            length += Length(*item, direction);
            ++count;
        }
    }
    // Spacing lies only between items: three items of 10 with spacing 2 measure 34, a single one
    // just 10.
    return count > 1 ? length + spacing * static_cast<float>(count - 1) : length;
}

void UILayoutContainer::Arrange() {
    // Destroyed items drop out of the list first.
    m_items.erase(std::remove(m_items.begin(), m_items.end(), nullptr), m_items.end());
    float cursor = direction == Direction::Horizontal ? bMin.x : bMax.y;
    for (const auto& ref : m_items) {
        UILayout* item = ref.Get();
        engine::Vector3 p = item->transform()->localPosition();
        if (direction == Direction::Horizontal) {
            // An item's minimum corner need not lie at its origin: with the cursor at 10 and
            // bMin.x at -5 the origin goes to 15, which puts the left edge at 10.
            p.x = cursor - item->bMin.x;
            p.y = bMax.y - item->bMax.y;
            cursor += Length(*item, direction) + spacing;
        } else {
            p.x = bMin.x - item->bMin.x;
            p.y = cursor - item->bMax.y;
            cursor -= Length(*item, direction) + spacing;
        }
        item->transform()->SetLocalPosition(p);
    }
    const float measured = GetMeasuredLength();
    engine::Vector3 newMin = bMin;
    engine::Vector3 newMax = bMax;
    // The edge the items were placed from stays put, so the resize doesn't call for placing them
    // again.
    if (direction == Direction::Horizontal) newMax.x = bMin.x + measured;
    else newMin.y = bMax.y - measured;
    SetBounds(newMin, newMax);
}

KR_DERIVED_COMPONENT(UILayoutContainer, UILayout, KR_FIELD(direction), KR_FIELD(spacing));

}  // namespace ui
