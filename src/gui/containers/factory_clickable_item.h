// `IFactoryClickableItem` and `FactoryClickableItem`: a grid item that must know the scroll area
// it lies in, so it can ignore a click while that area is being swiped. The factory hands the area
// to every item it makes. A component of the item's object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/scrollable_area.h"

class IFactoryClickableItem {
public:
    virtual ~IFactoryClickableItem() = default;
    virtual ui::ScrollableArea* ScrollableArea() const = 0;
    virtual void SetScrollableArea(ui::ScrollableArea* area) = 0;
};

class FactoryClickableItem : public engine::Behaviour, public IFactoryClickableItem {
public:
    ui::ScrollableArea* ScrollableArea() const override { return m_scrollableArea.Get(); }
    void SetScrollableArea(ui::ScrollableArea* area) override { m_scrollableArea = area; }

private:
    engine::Ref<ui::ScrollableArea> m_scrollableArea;
};
