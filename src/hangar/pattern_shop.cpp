/*
 * Supplies the constants that adapt the shared BodyKitShop to camouflages; the shop's logic stays
 * in that base and reads them through Kind().
 */
#include "src/hangar/pattern_shop.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(PatternShop, KR_FIELD(shopItemCellPrefab), KR_FIELD(toggleButtonGroup), KR_FIELD(scrollableArea));

namespace {

// The values are matched to BodykitKind's members by position, so their order must follow that
// type's declaration. Neighbours of the same type, such as the two routes, could be swapped
// without a compile error.
const BodykitKind kPatternKind{"PatternShop",
                               "/shop/buyCamouflage",
                               "/shop/installCamouflage",
                               "camouflageId",
                               ShopItemType::Pattern,
                               &HangarController::patternSelectSound,
                               UIHangarSoundEnum::SelectPattern,
                               UIHangarSoundEnum::InstallPattern,
                               EventId::PatternSelected,
                               EventId::CamouflageBought,
                               EventId::PatternShopFilled,
                               AnalyticsEnums::Category::CamouflageBuying,
                               AnalyticsEnums::Subject::CamouflageID};

}  // namespace

// The reference stays valid for the whole run, since the constant has static storage.
const BodykitKind& PatternShop::Kind() const { return kPatternKind; }
