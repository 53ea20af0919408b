/*
 * Passes a current and an old price to two price renderers and switches the old one on or off. The
 * two halves are independent, so a current price that is skipped does not stop the old one from
 * being updated.
 */
#include "src/gui/widgets/discount_renderer.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/gui/widgets/price_renderer.h"

KR_COMPONENT(DiscountRenderer, KR_FIELD(curPrice), KR_FIELD(oldPrice), KR_FIELD(crossedLine),
             KR_FIELD(colorizeCrossedLineAsMoneyLabel));

void DiscountRenderer::SetCurPrice(const std::optional<ProfileInfo::Price>& price) {
    if (price && *price && curPrice) curPrice->SetPrice(price);
}

void DiscountRenderer::SetOldPrice(const std::optional<ProfileInfo::Price>& price, bool isOldPriceActive) {
    PriceRenderer* renderer = oldPrice.Get();
    if (renderer == nullptr) return;
    const bool shown = price.has_value() && isOldPriceActive;
    renderer->gameObject()->SetActive(shown);
    // From here on the price is known to hold a value, which the dereference below relies on.
    if (!shown) return;
    renderer->SetPrice(price);
    if (colorizeCrossedLineAsMoneyLabel && crossedLine) {
        engine::Color tint = price->MoneySpecificColor();
        // Only the hue follows the currency; the line keeps the transparency it already had.
        tint.a = crossedLine->color().a;
        crossedLine->SetColor(tint);
    }
}

void DiscountRenderer::SetupPrices(const std::optional<ProfileInfo::Price>& current,
                                   const std::optional<ProfileInfo::Price>& old, bool isOldPriceActive) {
    SetCurPrice(current);
    SetOldPrice(old, isOldPriceActive);
}
