// `DiscountRenderer`: a price to pay beside the old, crossed-out price, which is shown only while
// a discount is on. The crossing line may take the currency's colour. A component; main thread only.
#pragma once

#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/sliced_sprite.h"
#include "src/data/price.h"

class PriceRenderer;

class DiscountRenderer : public engine::Behaviour {
public:
    engine::Ref<PriceRenderer> curPrice;
    engine::Ref<PriceRenderer> oldPrice;
    engine::Ref<ui::SlicedSprite> crossedLine;  // optional
    bool colorizeCrossedLineAsMoneyLabel = false;

    // A missing or zero price keeps what is shown.
    void SetCurPrice(const std::optional<ProfileInfo::Price>& price);
    // The old price is shown exactly when there is one and `isOldPriceActive`.
    void SetOldPrice(const std::optional<ProfileInfo::Price>& price, bool isOldPriceActive);
    void SetupPrices(const std::optional<ProfileInfo::Price>& current, const std::optional<ProfileInfo::Price>& old,
                     bool isOldPriceActive);
};
