// `ShopItemCell`: the base of the cells of the hangar's vehicle, module and body-kit shops: the
// catalogue record it shows, the toggle the shop's toggle group selects, and its place in the shop's
// horizontal strip: cells stand left to right from the middle of the screen, `CELL_SPACING` apart,
// each extending the strip's scroll area. The offset is shared by all cells, so strips are built
// one at a time, after `ResetCellOffset`. A component of the cell template; main thread only.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class EntityData;

namespace ui {
class ScrollableArea;
class ToggleButton;
}

class ShopItemCell : public engine::Behaviour {
public:
    static constexpr float CELL_SPACING = 33.0f;

    // Set in the template; its object carries the cell's layout.
    engine::Ref<ui::ToggleButton> toggle;

    // "btnVehicle", "btnModule", "btnBodykit".
    virtual std::string ButtonNamePrefix() const = 0;
    // The record shown; the catalogues own it.
    virtual EntityData* Data() const { return m_data; }
    virtual void SetData(EntityData* data) { m_data = data; }
    // Element 0 is the record (an `EntityData*`); anything else leaves the cell without data.
    virtual void Init(const std::vector<std::any>& parameters);
    // Redraws the cell.
    virtual void UpdateElements() {}

    // The record as a T; none without data or for a record of another type.
    template <class T>
    T* GetData() const {
        return dynamic_cast<T*>(Data());
    }

    // Starts a new strip at half the hangar screen's width.
    static void ResetCellOffset();
    static float CellOffsetX() { return s_cellOffsetX; }

    void InitScrollableArea(ui::ScrollableArea* area);
    ui::ScrollableArea* ParentScrollableArea() const { return m_parentScrollableArea.Get(); }

    void OnEnable() override { UpdateElements(); }

private:
    void SetItemParentAndScrollableAreaContentLength();

    inline static float s_cellOffsetX = 0.0f;
    engine::Ref<ui::ScrollableArea> m_parentScrollableArea;
    EntityData* m_data = nullptr;
};
