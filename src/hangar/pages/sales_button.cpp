/*
 * Decides in Awake whether the button may stay, and works by callbacks from then on. In an
 * ordinary sale with a common end, KrovalTimer calls the end handler and TimerTick redraws the
 * remaining time. Two flags record whether the tick and click handlers were attached, so OnDestroy
 * detaches just what Awake attached.
 */
#include "src/hangar/pages/sales_button.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/core/kroval_timer.h"
#include "src/data/game_data.h"
#include "src/fx/audio/voice_event_key.h"
#include "src/gui/containers/horizontal_layout.h"
#include "src/gui/containers/i_aligner.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/right_panel.h"
#include "src/startup/localizer.h"

KR_COMPONENT(SalesButton, KR_FIELD(sprBlackFriday), KR_FIELD(lblTimeLimitedSales), KR_FIELD(lblRemains),
             KR_FIELD(remainsLayout), KR_FIELD(cachedSalesButton));

void SalesButton::Awake() {
    // A sale without a common end has no countdown and no end here.
    const bool endless = GameData::offersEndTime < 0;
    // The end second itself still counts as on sale: with an end of 1000, a clock of 1000.0 keeps
    // the button and 1000.5 removes it.
    const bool saleOn = GameData::IsSaleGoing() &&
                        (endless || GameData::CorrectedCurrentTimeStamp() <= static_cast<double>(GameData::offersEndTime));
    if (!saleOn) {
        SalesEndHandler();
        return;
    }
    if (GameData::isBlackFriday) {
        if (sprBlackFriday) sprBlackFriday->gameObject()->SetActive(true);
        if (remainsLayout) remainsLayout->SetActive(false);
    } else if (lblRemains && !endless) {
        KrovalTimer::Subscribe(GameData::offersEndTime, {this, &SalesButton::SalesEndHandler}, false);
        Dispatcher::Subscribe(EventId::TimerTick, {this, &SalesButton::OnTimerTick}, Dispatcher::NORMAL_PRIORITY);
        m_listensToTicks = true;
        // Draws the first value now instead of leaving the label's old text until the next tick.
        // The Manual id also skips the handler's visibility test.
        OnTimerTick(EventId::Manual, nullptr);
    }
    // A reference set in the scene wins; the lookup on the button's own object is the fallback.
    if (cachedSalesButton == nullptr) cachedSalesButton = gameObject()->GetComponent<ui::UIItem>();
    if (cachedSalesButton) {
        cachedSalesButton->OnClick.Add({this, &SalesButton::OnClick});
        m_listensToClicks = true;
    }
}

void SalesButton::OnDestroy() {
    if (m_listensToClicks && cachedSalesButton) cachedSalesButton->OnClick.Remove({this, &SalesButton::OnClick});
    KrovalTimer::Unsubscribe(GameData::offersEndTime, {this, &SalesButton::SalesEndHandler});
    if (m_listensToTicks) Dispatcher::Unsubscribe(EventId::TimerTick, {this, &SalesButton::OnTimerTick});
}

void SalesButton::SalesEndHandler() {
    // Hiding first takes the button off the screen without relying on when Destroy takes effect.
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

void SalesButton::OnTimerTick(EventId id, EventInfo*) {
    if (!Localizer::Loaded() || (id != EventId::Manual && !gameObject()->activeInHierarchy()) || !lblRemains) return;
    const auto now = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp());
    // The clock's fraction is cut off before subtracting: an end of 1000 at 940.7 gives 1000 - 940
    // = 60 seconds.
    lblRemains->SetText(Clock::GetTimerString(GameData::offersEndTime - now, false));
    if (!remainsLayout) return;
    // New text can change the label's width, so the row is aligned again after each redraw; a
    // HorizontalLayout is preferred to another aligner.
    if (auto* layout = remainsLayout->GetComponent<HorizontalLayout>()) layout->Align();
    else if (auto* aligner = remainsLayout->GetComponent<IAligner>()) aligner->Align();
    else engine::Debug::LogError("There is no aligner components in here");
}

void SalesButton::OnClick() {
    // A click that arrives while the panel is being swiped belongs to the scroll and must not open
    // the page.
    if (const RightPanel* panel = RightPanel::Instance();
        panel != nullptr && panel->scrollableArea && panel->scrollableArea->IsSwipeScrollingInProgress())
        return;
    GUIPager::SetActivePage("SpecialOffersPage", true, static_cast<std::int32_t>(VoiceEventKey::OffersEnter));
}
