// `DecalShop`: the decal shop of the page "DecalShop": decals rented for the installed vehicle
// ("/shop/buyDecal") and installed again once owned ("/shop/installDecal"). One per hangar scene; main
// thread only.
#pragma once

#include "src/hangar/bodykit_shop.h"
#include "src/hangar/bodykit_shop_item_cell.h"

class DecalShop : public BodyKitShop<DecalShop, DecalShopItemCell> {
protected:
    const BodykitKind& Kind() const override;
};
