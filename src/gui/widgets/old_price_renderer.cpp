/*
 * Shows a former price and keeps the crossing line as wide as its text. `SetOldPrice` stores the
 * price and refreshes the line, text, colours and coin sprite from it; `SetOldPriceAmount`
 * replaces just the text and the line's width, leaving the stored price alone. A language change
 * measures the label's current text again.
 */
#include "src/gui/widgets/old_price_renderer.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"

KR_COMPONENT(OldPriceRenderer, KR_FIELD(wrapper), KR_FIELD(oldPriceAmount), KR_FIELD(sprRedLine),
             KR_FIELD(oldCurrencyCoins), KR_FIELD(colorizeCrossedLineAsMoneyLabel));

void OldPriceRenderer::Awake() {
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &OldPriceRenderer::OnLanguageChange},
                          Dispatcher::NORMAL_PRIORITY);
}

void OldPriceRenderer::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &OldPriceRenderer::OnLanguageChange});
}

void OldPriceRenderer::OnLanguageChange(EventId, EventInfo*) { StretchCrossingLine(OldPriceAmount()); }

void OldPriceRenderer::SetOldPrice(const ProfileInfo::Price& price) {
    oldPrice = price;
    const std::string text = price.LocalizedValue();
    // Measures the new text directly, so the line does not depend on the label having been updated
    // first.
    StretchCrossingLine(text);
    if (oldPriceAmount) oldPriceAmount->SetText(text);
    MiscTools::SetMoneySpecificColorIfCan(oldPriceAmount.Get(), &price, -1.0f);
    if (sprRedLine && colorizeCrossedLineAsMoneyLabel) {
        engine::Color tint = price.MoneySpecificColor();
        // Only the hue comes from the currency; the line keeps its own transparency.
        tint.a = sprRedLine->color().a;
        sprRedLine->SetColor(tint);
    }
    if (oldCurrencyCoins) SetCurrencySprite();
}

void OldPriceRenderer::SetOldPriceAmount(const std::string& text) {
    if (oldPriceAmount) oldPriceAmount->SetText(text);
    StretchCrossingLine(text);
}

void OldPriceRenderer::StretchCrossingLine(const std::string& text) {
    ui::SlicedSprite* line = sprRedLine.Get();
    if (line == nullptr) return;
    // The width is estimated from the string given, not from what the label shows. A text 120 wide
    // gives a line of 160; without a label the line shrinks to the margin, 40. Its height is kept.
    const float width = oldPriceAmount ? oldPriceAmount->GetEstimatedMeshBoundsForString(text).size().x : 0.0f;
    line->SetDimensions({width + kLineMargin, line->dimensions.y});
}

void OldPriceRenderer::SetCurrencySprite() {
    // The sprite's name comes from the stored price, so nothing is drawn until `SetOldPrice` has
    // run.
    if (!oldCurrencyCoins || !oldPrice) return;
    const std::string name = oldPrice->SpriteName();
    oldCurrencyCoins->SetSprite(GameData::IsGame(Game::Polvane) ? name + "_b" : name);
}

void OldPriceRenderer::SetActive(bool activate) {
    if (wrapper && wrapper->activeSelf() != activate) wrapper->SetActive(activate);
}
