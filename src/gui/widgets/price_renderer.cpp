#include "src/gui/widgets/price_renderer.h"

#include "platform/engine/component_registry.h"
#include "src/core/misc_tools.h"

KR_COMPONENT(PriceRenderer, KR_FIELD(sprCoins), KR_FIELD(amount));
KR_DERIVED_COMPONENT(PriceRendererEx, PriceRenderer, KR_FIELD(goldSprites), KR_FIELD(silverSprites));

void PriceRenderer::SetPrice(std::optional<ProfileInfo::Price> value) {
    price = value;
    UpdateElements();
}

void PriceRenderer::UpdateElements() {
    if (!price) return;
    if (sprCoins) sprCoins->SetSprite(price->SpriteName());
    DrawAmount();
}

void PriceRenderer::DrawAmount() {
    if (amount) amount->SetText(price->LocalizedValue());
    MiscTools::SetMoneySpecificColorIfCan(amount.Get(), &*price, -1.0f);
}

void PriceRendererEx::UpdateElements() {
    if (!price) return;
    m_activity.Set(goldSprites, price->currency == ProfileInfo::PriceCurrency::Gold);
    m_activity.Set(silverSprites, price->currency == ProfileInfo::PriceCurrency::Silver);
    if (sprCoins) sprCoins->SetSprite(price->SpriteName());
    DrawAmount();
}
