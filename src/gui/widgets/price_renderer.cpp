/*
 * Stores an optional price and redraws the coin sprite and amount from it. The extended renderer
 * first switches its per-currency sprites, then uses the same two drawing steps.
 */
#include "src/gui/widgets/price_renderer.h"

#include "platform/engine/component_registry.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"

KR_COMPONENT(PriceRenderer, KR_FIELD(sprCoins), KR_FIELD(amount));
KR_DERIVED_COMPONENT(PriceRendererEx, PriceRenderer, KR_FIELD(goldSprites), KR_FIELD(silverSprites));

void PriceRenderer::SetPrice(std::optional<ProfileInfo::Price> value) {
    price = value;
    UpdateElements();
}

void PriceRenderer::UpdateElements() {
    // Setting an empty price leaves the previous drawing on screen. The drawing steps dereference
    // `price` unchecked and rely on this test.
    if (!price) return;
    DrawCoins();
    DrawAmount();
}

void PriceRenderer::DrawCoins() {
    if (!sprCoins || !sprCoins->Collection()) return;
    sprCoins->SetSprite(GameData::IsGame(Game::Polvane) ? price->SpriteName() + "_b" : price->SpriteName());
}

void PriceRenderer::DrawAmount() {
    if (amount) amount->SetText(price->LocalizedValue());
    MiscTools::SetMoneySpecificColorIfCan(amount.Get(), &*price, -1.0f);
}

void PriceRendererEx::UpdateElements() {
    if (!price) return;
    // Each list is compared with its own currency, so a price in neither gold nor silver switches
    // both lists off.
    m_activity.Set(goldSprites, price->currency == ProfileInfo::PriceCurrency::Gold);
    m_activity.Set(silverSprites, price->currency == ProfileInfo::PriceCurrency::Silver);
    DrawCoins();
    DrawAmount();
}
