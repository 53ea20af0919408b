/*
 * Places shop cells along one horizontal strip, with a running offset shared by all of them as the
 * cursor. ResetCellOffset starts the strip, then each InitScrollableArea call places one cell and
 * moves the cursor on.
 */
#include "src/gui/containers/shop_item_cell.h"

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/ui_layout.h"
#include "src/core/misc_tools.h"
#include "src/gui/pages/gui_controller.h"

void ShopItemCell::Init(const std::vector<std::any>& parameters) {
    // The pointer form of any_cast gives null for another stored type instead of throwing; the
    // type must match exactly.
    EntityData* const* data = parameters.empty() ? nullptr : std::any_cast<EntityData*>(&parameters[0]);
    SetData(data != nullptr ? *data : nullptr);
}

void ShopItemCell::ResetCellOffset() { s_cellOffsetX = GUIController::halfScreenWidth; }

void ShopItemCell::InitScrollableArea(ui::ScrollableArea* area) {
    m_parentScrollableArea = area;
    SetItemParentAndScrollableAreaContentLength();
}

void ShopItemCell::SetItemParentAndScrollableAreaContentLength() {
    ui::UILayout* layout = toggle ? toggle->gameObject()->GetComponent<ui::UILayout>() : nullptr;
    ui::ScrollableArea* area = m_parentScrollableArea.Get();
    if (layout == nullptr || area == nullptr || !area->contentContainer) {
        engine::Debug::LogError("ShopItemCell " + MiscTools::GetFullTransformName(transform()) +
                                ": no toggle layout or strip content to place the cell in");
        return;
    }
    const float width = layout->GetMaxBounds().x - layout->GetMinBounds().x;
    layout->transform()->SetParent(area->contentContainer->transform(), false);
    layout->transform()->SetLocalPosition({s_cellOffsetX, 0.0f, 0.0f});
    // With the offset at 640 and a cell 200 wide, the cell stands at 640, the offset becomes 873
    // and the content length 1073.
    s_cellOffsetX += width + CELL_SPACING;
    area->SetContentLength(s_cellOffsetX + width);
}
