/*
 * Adapts the shared BodyKitShop logic to decals by handing it one constant record of paths,
 * sounds, events and analytics keys through Kind.
 */
#include "src/hangar/decal_shop.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(DecalShop, KR_FIELD(shopItemCellPrefab), KR_FIELD(toggleButtonGroup), KR_FIELD(scrollableArea));

namespace {

// The values are matched by position to BodykitKind's fields. Neighbours such as the two paths or
// the three events share a type, so a swapped pair would still compile.
const BodykitKind kDecalKind{"DecalShop",
                             "/shop/buyDecal",
                             "/shop/installDecal",
                             "decalId",
                             ShopItemType::Decal,
                             &HangarController::decalSelectSound,
                             UIHangarSoundEnum::SelectDecal,
                             UIHangarSoundEnum::InstallDecal,
                             EventId::DecalSelected,
                             EventId::StickerBought,
                             EventId::DecalShopFilled,
                             AnalyticsEnums::Category::StickerBuying,
                             AnalyticsEnums::Subject::StickerID};

}  // namespace

const BodykitKind& DecalShop::Kind() const { return kDecalKind; }
