// `DecalData`: the catalogue record of one decal (sticker). The decal catalogue owns it. Main
// thread, or a pool task that only reads it.
#pragma once

#include <memory>

#include "src/data/purchased_pattern.h"
#include "src/data/records/bodykit_data.h"

class DecalData : public BodykitData {
public:
    static constexpr std::int32_t VICTORY_DAY_STICKER_ID_DEFAULT = 11;
    static constexpr std::int32_t VICTORY_DAY_STICKER_ID_PV = 12;

    using BodykitData::BodykitData;

    ShopItemType Type() const override { return ShopItemType::Decal; }
    // The title's Victory Day sticker (bots never pick it).
    bool IsForVictoryDay() const;
    // An ownership of this decal ending `Lifetime()` hours from now.
    std::shared_ptr<PurchasedDecal> ToPurchased() const;
};
