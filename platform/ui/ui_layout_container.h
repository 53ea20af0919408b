// A layout that holds other layouts in a row (left to right) or a column (top down), `spacing`
// apart, and sizes itself to them along that axis: its far edge moves to the measured length and
// its reshape notice tells who listens. Items keep their own sizes; adding one makes it a child of
// the container. Re-arranges on every insert and remove. A behaviour; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/ui/ui_layout.h"

namespace ui {

class UILayoutContainer : public UILayout {
public:
    enum class Direction : int32_t { Horizontal, Vertical };

    Direction direction = Direction::Horizontal;
    float spacing = 0.0f;

    int ItemCount() const { return static_cast<int>(m_items.size()); }
    UILayout* ItemAt(int index) const;
    void AddLayout(UILayout* layout) { InsertLayout(ItemCount(), layout); }
    // The index is clamped to the list; null or an item already held is refused with a logged error.
    void InsertLayout(int index, UILayout* layout);
    // False when the layout is not held.
    bool RemoveLayout(UILayout* layout);
    // Places every item again and fits the container to them.
    void Arrange();
    // Sum of the items' lengths along the axis plus the spacing between them; 0 when empty.
    float GetMeasuredLength() const;

private:
    static float Length(const UILayout& item, Direction direction);

    std::vector<engine::Ref<UILayout>> m_items;
};

}  // namespace ui
