/*
 * Draws one shop cell from a bodykit record. Init runs the base setup first, then names and places
 * the cell, and last caches the typed record that UpdateElements reads on each redraw. The two
 * derived components add no behaviour; the record's own type decides how the sale sticker acts.
 */
#include "src/hangar/bodykit_shop_item_cell.h"

#include <array>

#include "platform/engine/component_registry.h"
#include "src/data/profile_info.h"
#include "src/data/records/bodykit_data.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/hangar/shop_cell_parts.h"

KR_COMPONENT(BodykitShopItemCell, KR_FIELD(toggle), KR_FIELD(lockScript), KR_FIELD(sprImage), KR_FIELD(sprLockedImage),
             KR_FIELD(icoVipObject), KR_FIELD(lblLockedUntilLevel), KR_FIELD(saleSticker), KR_FIELD(descriptionLabels));
KR_DERIVED_COMPONENT(PatternShopItemCell, BodykitShopItemCell);
KR_DERIVED_COMPONENT(DecalShopItemCell, BodykitShopItemCell);

namespace {

// Asks only the installed vehicle. With no upgrades record the answer is false, so a discounted
// item keeps its sticker.
bool OwnedByInstalledVehicle(const BodykitData& bodykit) {
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    return upgrades != nullptr && upgrades->GetPurchasedBodykit(bodykit.Type(), bodykit.Id()) != nullptr;
}

}  // namespace

void BodykitShopItemCell::Init(const std::vector<std::any>& parameters) {
    ShopItemCell::Init(parameters);
    ShopCellParts::NameAndPlace(*this, parameters);
    m_bodykit = GetData<BodykitData>();
}

void BodykitShopItemCell::UpdateElements() {
    const EntityData* data = Data();
    // An inactive cell is skipped and keeps its old look until UpdateElements is called again
    // while it is active.
    if (data == nullptr || !gameObject()->activeInHierarchy()) return;
    ShopCellParts::DrawCommon(*data, lockScript.Get(), lblLockedUntilLevel.Get(), icoVipObject.Get(), descriptionLabels);
    if (m_bodykit == nullptr) return;
    const std::string icon = m_bodykit->IdString();
    if (sprImage) {
        sprImage->SetSprite(icon);
        // The locked sprite borrows the collection of sprImage, so both take the icon from one
        // atlas.
        if (sprLockedImage) sprLockedImage->SetSprite(sprImage->Collection(), icon);
    }
    if (SaleSticker* sticker = saleSticker.Get()) {
        const bool discounted = m_bodykit->HasActiveDiscount();
        const bool bodykitKind = m_bodykit->Type() == ShopItemType::Pattern || m_bodykit->Type() == ShopItemType::Decal;
        // A discounted pattern that the installed vehicle owns hides the sticker; a discounted
        // item of a type other than pattern or decal shows it without an ownership check.
        sticker->SetActive(discounted && !(bodykitKind && OwnedByInstalledVehicle(*m_bodykit)));
        if (discounted) {
            const std::array<std::int32_t, 1> percent{m_bodykit->DiscountVal()};
            sticker->SetTextWithFormatString(percent);
        }
    }
}
