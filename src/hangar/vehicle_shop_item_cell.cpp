/*
 * Draws one vehicle's cell from its catalogue record and the player's profile. `Init` ties the
 * cell to its record, and `UpdateElements` can then be called again whenever something changes,
 * since it sets the marks afresh from current data; the shop relies on this to bring back a
 * sticker it hid for a failed purchase. The spinner is separate and changes only through
 * `RotateWaitingIndicator`.
 */
#include "src/hangar/vehicle_shop_item_cell.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/ui/scrollable_area.h"
#include "src/core/enum_names.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/gui/widgets/waiting_indicator_base.h"
#include "src/hangar/shop_cell_parts.h"

KR_COMPONENT(VehicleShopItemCell, KR_FIELD(toggle), KR_FIELD(lockScript), KR_FIELD(sprImage), KR_FIELD(sprLockedImage),
             KR_FIELD(icoVipObject), KR_FIELD(lblLockedUntilLevel), KR_FIELD(saleSticker), KR_FIELD(descriptionLabels),
             KR_FIELD(sprDoubleExp), KR_FIELD(comingSoonActivationScript), KR_FIELD(objectsForTankGroups),
             KR_FIELD(vehicleTypeSprites), KR_FIELD(useColoringForVehicleTypeIcons), KR_FIELD(colorsForGroups),
             KR_FIELD(waitingIndicator));

void VehicleShopItemCell::Init(const std::vector<std::any>& parameters) {
    ShopItemCell::Init(parameters);
    // Read after the base `Init`, and kept as a plain pointer that the cell does not own. It may
    // be null, in which case `UpdateElements` draws nothing.
    m_info = GetData<VehicleInfo>();
    ShopCellParts::NameAndPlace(*this, parameters);
    RotateWaitingIndicator(false);
}

void VehicleShopItemCell::RotateWaitingIndicator(bool rotate) {
    if (WaitingIndicatorBase* indicator = waitingIndicator.Get()) indicator->SetActive(rotate);
}

void VehicleShopItemCell::UpdateElements() {
    const VehicleInfo* info = m_info;
    // A cell that is inactive, itself or through a parent, is not drawn and keeps its old look
    // until a later call finds it active.
    if (info == nullptr || !gameObject()->activeInHierarchy()) return;
    ShopCellParts::DrawCommon(*info, lockScript.Get(), lblLockedUntilLevel.Get(), icoVipObject.Get(),
                              descriptionLabels);
    if (sprDoubleExp) {
        const auto& doubled = ProfileInfo::doubleExpVehicles;
        sprDoubleExp->SetActive(std::find(doubled.begin(), doubled.end(), info->Id()) != doubled.end());
    }
    const std::string picture = info->HangarShopItemSprite();
    for (ui::BaseSprite* sprite : {sprImage.Get(), sprLockedImage.Get()}) {
        if (sprite != nullptr) sprite->SetSprite(picture);
    }
    if (comingSoonActivationScript) comingSoonActivationScript->SetActivated(info->IsComingSoon());
    std::string type(EnumNames::Name(info->tankType));
    // The lambda takes `unsigned char` because `std::tolower` is undefined for negative values. A
    // type named "Light" would give the sprite "vehicleTypeIcon_light".
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::int32_t group = info->vehicleGroup;
    // Groups count from 1 and the colours from 0: with three colours, group 3 takes index 2, while
    // groups 0 and 4 leave the sprite's colour alone.
    const bool tinted = useColoringForVehicleTypeIcons && group >= 1 && group <= static_cast<int>(colorsForGroups.size());
    for (const engine::Ref<ui::BaseSprite>& sprite : vehicleTypeSprites) {
        if (!sprite) continue;
        sprite->SetSprite(fmt::format("vehicleTypeIcon_{0}", type));
        if (tinted) sprite->SetColor(colorsForGroups[group - 1]);
    }
    for (std::size_t i = 0; i < objectsForTankGroups.size(); ++i) {
        if (objectsForTankGroups[i]) objectsForTankGroups[i]->SetActive(group == static_cast<int>(i) + 1);
    }
    if (SaleSticker* sticker = saleSticker.Get()) {
        const bool owned = ProfileInfo::vehicleUpgrades && ProfileInfo::vehicleUpgrades->contains(info->Id());
        const bool discounted = info->HasActiveDiscount();
        // An owned vehicle or the current free one shows no sticker even while discounted, in line
        // with the shop's action panel, which offers those no sale.
        sticker->SetActive(discounted && !owned && info->Id() != GameData::CurGameFreeVehicleId());
        if (discounted) {
            const std::array<std::int32_t, 1> percent{info->DiscountVal()};
            sticker->SetTextWithFormatString(percent);
        }
    }
}
