// `DiscountRenderer`: a price display with the price to pay and, during a discount, the old price
// beside it, optionally with its crossing line coloured like the currency. A component of the price
// display; its renderers are set on it. Main thread only.
#pragma once

#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/data/price.h"

class PriceRenderer;

namespace ui {
class SlicedSprite;
}

class DiscountRenderer : public engine::Behaviour {
public:
    engine::Ref<PriceRenderer> curPrice;
    engine::Ref<PriceRenderer> oldPrice;
    engine::Ref<ui::SlicedSprite> crossedLine;
    bool colorizeCrossedLineAsMoneyLabel = false;

    // A missing or zero price keeps what is shown.
    void SetCurPrice(const std::optional<ProfileInfo::Price>& p);
    // The old price shows exactly while `p` is present and `isOldPriceActive`.
    void SetOldPrice(const std::optional<ProfileInfo::Price>& p, bool isOldPriceActive);
    void SetupPrices(const std::optional<ProfileInfo::Price>& curP, const std::optional<ProfileInfo::Price>& oldP,
                     bool isOldPriceActive);
};
