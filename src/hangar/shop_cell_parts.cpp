/*
 * Helpers for shop cells: one names a cell and hands it its strip, the other draws the part of a
 * record that cells show alike. The strip and every widget but the record itself may be missing,
 * and the matching step is then skipped.
 */
#include "src/hangar/shop_cell_parts.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/scrollable_area.h"
#include "src/data/records/entity_data.h"
#include "src/gui/containers/shop_item_cell.h"
#include "src/gui/widgets/activated_up_down_button.h"

namespace ShopCellParts {

void NameAndPlace(ShopItemCell& cell, const std::vector<std::any>& parameters) {
    if (const EntityData* data = cell.Data()) {
        cell.gameObject()->SetName(cell.ButtonNamePrefix() + "_" + std::to_string(data->Id()));
    }
    if (parameters.size() < 2) return;
    // The pointer form of `any_cast` gives null instead of throwing when the parameter holds
    // another type. The strip pointer stored inside may be null as well, hence the second test.
    if (ui::ScrollableArea* const* area = std::any_cast<ui::ScrollableArea*>(&parameters[1]); area != nullptr && *area != nullptr) {
        cell.InitScrollableArea(*area);
    }
}

void DrawCommon(const EntityData& data, ActivatedUpDownButton* lockScript,
                ui::TextMesh* lblLockedUntilLevel, engine::GameObject* icoVipObject,
                const std::vector<engine::Ref<ui::TextMesh>>& descriptionLabels) {
    const std::string description = data.Description();
    if (!description.empty()) {
        for (const engine::Ref<ui::TextMesh>& label : descriptionLabels) {
            if (label) label->SetText(description);
        }
    }
    const bool locked = data.LockCondition();
    if (lockScript != nullptr) lockScript->SetActivated(!locked);
    // Written only for a locked record; otherwise the label keeps the text it had.
    if (lblLockedUntilLevel != nullptr && locked) lblLockedUntilLevel->SetText(std::to_string(data.AvailabilityLevel()));
    if (icoVipObject != nullptr) icoVipObject->SetActive(data.IsForVip());
}

}  // namespace ShopCellParts
