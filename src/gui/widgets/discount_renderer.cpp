#include "src/gui/widgets/discount_renderer.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/sliced_sprite.h"
#include "src/gui/widgets/price_renderer.h"

KR_COMPONENT(DiscountRenderer, KR_FIELD(curPrice), KR_FIELD(oldPrice), KR_FIELD(crossedLine),
             KR_FIELD(colorizeCrossedLineAsMoneyLabel));

void DiscountRenderer::SetCurPrice(const std::optional<ProfileInfo::Price>& p) {
    if (p && p->value != 0 && curPrice) curPrice->SetPrice(p);
}

void DiscountRenderer::SetOldPrice(const std::optional<ProfileInfo::Price>& p, bool isOldPriceActive) {
    PriceRenderer* old = oldPrice.Get();
    if (old == nullptr) return;
    const bool active = p.has_value() && isOldPriceActive;
    old->gameObject()->SetActive(active);
    if (!active) return;
    old->SetPrice(p);
    ui::SlicedSprite* line = crossedLine.Get();
    if (!colorizeCrossedLineAsMoneyLabel || line == nullptr) return;
    engine::Color color = p->MoneySpecificColor();
    color.a = line->color().a;
    line->SetColor(color);
}

void DiscountRenderer::SetupPrices(const std::optional<ProfileInfo::Price>& curP, const std::optional<ProfileInfo::Price>& oldP,
                                   bool isOldPriceActive) {
    SetCurPrice(curP);
    SetOldPrice(oldP, isOldPriceActive);
}
