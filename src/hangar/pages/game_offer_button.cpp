/*
 * Fills an offer button from its offer and passes presses on to listeners. The owner hands over
 * the offer once the button exists; the texts are built then and again on each language change,
 * both times from the stored offer. Click and language handlers are added on waking and removed on
 * destruction with the same object and method pairs.
 */
#include "src/hangar/pages/game_offer_button.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/help_tools.h"
#include "src/data/price.h"
#include "src/hangar/money_icon.h"
#include "src/hangar/right_panel.h"
#include "src/startup/localizer.h"

namespace Kroval::Offers {

KR_COMPONENT(GameOfferButton, KR_FIELD(iconUp), KR_FIELD(iconDown), KR_FIELD(lblGameName), KR_FIELD(gameNameTextColor),
             KR_FIELD(gameNameColor), KR_FIELD(rewardLine), KR_FIELD(lblReward), KR_FIELD(awardTextColor),
             KR_FIELD(moneyIcon));

namespace {

constexpr std::string_view kColorPrefix = "^C";

// The colour as a text code, passed as an argument to the localized strings below.
std::string Markup(engine::Color color) { return HelpTools::ToSpriteColorFormatString(color, kColorPrefix); }

}  // namespace

void GameOfferButton::Awake() {
    if (auto* item = GetComponent<ui::UIItem>()) item->OnClick.Add({this, &GameOfferButton::OnClicked});
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &GameOfferButton::OnLanguageChange},
                          Dispatcher::NORMAL_PRIORITY);
}

void GameOfferButton::OnDestroy() {
    if (auto* item = GetComponent<ui::UIItem>()) item->OnClick.Remove({this, &GameOfferButton::OnClicked});
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &GameOfferButton::OnLanguageChange});
}

void GameOfferButton::SetGame(std::shared_ptr<GameOffer> offer) {
    if (!offer) return;
    try {
        // Both icons read the id before the offer is moved into the member, since the move leaves
        // the parameter empty. If an icon throws, the previously stored offer stays.
        if (iconUp) iconUp->SetSprite(offer->id);
        if (iconDown) iconDown->SetSprite(offer->id);
        m_gameOffer = std::move(offer);
        UpdateElements();
    } catch (const std::exception& error) {
        engine::Debug::LogException(error);
    }
}

void GameOfferButton::UpdateElements() {
    // A language change can arrive before `SetGame` has stored an offer.
    if (!m_gameOffer) return;
    if (lblGameName) {
        // The order is fixed by the localized string's arguments: text colour, name colour, then
        // the name itself.
        const std::array<std::string, 3> name{Markup(gameNameTextColor), Markup(gameNameColor), m_gameOffer->name};
        lblGameName->SetText(Localizer::GetText("lblKrovalGameOfferName", name));
    }
    const ProfileInfo::Price& award = m_gameOffer->award;
    // An award of 0 hides the whole reward line and leaves its label and icon untouched; from 1
    // upwards the line is shown again, so a button can be given another offer.
    if (award.value < 1) {
        if (rewardLine) rewardLine->SetActive(false);
        return;
    }
    if (rewardLine) rewardLine->SetActive(true);
    if (lblReward) {
        // A label without inline styling gets empty strings in place of the colour codes, which it
        // would otherwise show as text; the value stays the third argument either way.
        const bool styled = lblReward->inlineStyling();
        const std::array<std::string, 3> reward{styled ? Markup(awardTextColor) : std::string(),
                                                styled ? Markup(award.MoneySpecificColor()) : std::string(),
                                                award.LocalizedValue()};
        lblReward->SetText(Localizer::GetText("lblKrovalGameOfferReward", reward));
    }
    if (moneyIcon) moneyIcon->SetIsGold(award.currency == ProfileInfo::PriceCurrency::Gold);
}

void GameOfferButton::OnClicked() {
    // A click that comes while the panel is being swiped is dropped, so scrolling does not open an
    // offer. Without a panel each click goes through.
    if (const RightPanel* panel = RightPanel::Instance(); panel != nullptr && panel->scrollableArea &&
                                                           panel->scrollableArea->IsSwipeScrollingInProgress()) {
        return;
    }
    Clicked.Invoke(this);
}

void GameOfferButton::OnLanguageChange(EventId, EventInfo*) { UpdateElements(); }

}  // namespace Kroval::Offers
