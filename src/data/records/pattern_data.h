// `PatternData`: the catalogue record of one camouflage pattern. The camouflage catalogue owns
// it. Main thread, or a pool task that only reads it.
#pragma once

#include <memory>

#include "src/data/purchased_pattern.h"
#include "src/data/records/bodykit_data.h"

class PatternData : public BodykitData {
public:
    static constexpr std::int32_t HALOWEEN_CAMO_ID_UG = 16;

    using BodykitData::BodykitData;

    ShopItemType Type() const override { return ShopItemType::Pattern; }
    bool IsForHalloween() const;
    // An ownership of this camouflage ending `Lifetime()` hours from now.
    std::shared_ptr<PurchasedPattern> ToPurchased() const;
};
