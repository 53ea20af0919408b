// `PatternShop`: the camouflage shop of the page "PatternShop": camouflages rented for the installed vehicle
// ("/shop/buyCamouflage") and installed again once owned ("/shop/installCamouflage"). One per hangar scene; main
// thread only.
#pragma once

#include "src/hangar/bodykit_shop.h"
#include "src/hangar/bodykit_shop_item_cell.h"

class PatternShop : public BodyKitShop<PatternShop, PatternShopItemCell> {
protected:
    const BodykitKind& Kind() const override;
};
