/*
 * Queues the rating popup once the hangar has been initialised and IsDue agrees, fills its texts
 * before it is shown, and turns a press of the rate button into one of two endings. Fewer than
 * five stars lead to OnRateCancel, five to RedirectToPlayMarket; each posts its own request,
 * returns to the main menu and logs the choice, true for the store and false otherwise.
 */
#include "src/hangar/pages/rate_this_game.h"

#include "platform/engine/application.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_item.h"
#include "src/battle/stat_table_link.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/voice_event_key.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/give_me_5ve_stars.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/hangar_services.h"
#include "src/hangar/pages/pages_services.h"
#include "src/hangar/pages/store_prompt.h"
#include "src/server/manager.h"
#include "src/startup/localizer.h"

KR_COMPONENT(RateThisGame, KR_FIELD(lblRateThisGame), KR_FIELD(lblRateThisGame2), KR_FIELD(lblHowWouldYouRate),
             KR_FIELD(rateBonus), KR_FIELD(lblRateThisGameColor), KR_FIELD(lblRateThisGame_GameNameColor),
             KR_FIELD(giveMe5VeStars));

namespace {

void Thank() { MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("WeAreGratefulForYourFeedback")); }

}  // namespace

bool RateThisGame::IsDue() {
    // The two rating flags weigh differently. A player already rewarded (ratedForBonus) is not
    // asked again, while isGameRated counts only when the award is off: with isGameRated true and
    // ratedForBonus false, the popup can be due if the award is enabled but not if it is disabled.
    return ProfileInfo::launchesCount >= kLaunchesBeforeRating && !HangarController::FirstEnter() &&
           StatTablePlace::MyVehicleRank == 1 && !ProfileInfo::ratedForBonus &&
           (GameData::isAwardForRateGameEnabled || !ProfileInfo::isGameRated);
}

void RateThisGame::Awake() {
    if (!UpwardLink<HangarServices>::Get().IsWebPlatform()) {
        Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &RateThisGame::CheckForRateThisGamePopup},
                              Dispatcher::NORMAL_PRIORITY);
        // Remembered so that OnDestroy unsubscribes only what was subscribed; on the web platform
        // nothing is, so the popup is not queued from here.
        m_subscribed = true;
    }
    // Detaching before attaching keeps one press from reaching the handler twice if it was already
    // on the button.
    RateButton(false);
    RateButton(true);
}

void RateThisGame::OnDestroy() {
    if (m_subscribed) Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &RateThisGame::CheckForRateThisGamePopup});
    RateButton(false);
}

void RateThisGame::RateButton(bool attach) {
    GiveMe5veStars* stars = giveMe5VeStars.Get();
    ActivatedUpDownButton* button = stars != nullptr ? stars->btnRateThisGame.Get() : nullptr;
    auto* item = button != nullptr ? button->gameObject()->GetComponent<ui::UIItem>() : nullptr;
    if (item == nullptr) return;
    if (attach) {
        item->OnClick.Add({this, &RateThisGame::OnBtnRateThisGame});
    } else {
        item->OnClick.Remove({this, &RateThisGame::OnBtnRateThisGame});
    }
}

void RateThisGame::CheckForRateThisGamePopup(EventId, EventInfo*) {
    if (!IsDue()) return;
    GUIPager::EnqueuePage(kPageName, false, static_cast<std::int32_t>(VoiceEventKey::RateGameRequired));
}

void RateThisGame::BeforeActivation() {
    // Read once, so the prompt's wording and the bonus below agree about whether a reward is
    // offered.
    const bool rewarded = GameData::isAwardForRateGameEnabled;
    if (ui::TextMesh* prompt = lblRateThisGame.Get()) {
        prompt->SetText(StorePrompt::Text(rewarded ? "lblRateThisGamePromptForBonus" : "lblRateThisGamePrompt",
                                          lblRateThisGameColor, lblRateThisGame_GameNameColor));
    }
    if (ui::TextMesh* second = lblRateThisGame2.Get()) {
        const std::string parameters[] = {StorePrompt::DisplayName(), "\n"};
        second->SetText(Localizer::GetText("lblRateThisGamePrompt2", parameters));
    }
    if (ui::TextMesh* question = lblHowWouldYouRate.Get()) {
        const std::string parameters[] = {StorePrompt::DisplayName()};
        question->SetText(Localizer::GetText("lblHowWouldYouRate", parameters));
    }
    if (PriceRenderer* bonus = rateBonus.Get()) {
        bonus->gameObject()->SetActive(rewarded);
        if (rewarded) bonus->SetPrice(GameData::awardForRateGame);
    }
}

void RateThisGame::OnBtnRateThisGame() {
    GiveMe5veStars* stars = giveMe5VeStars.Get();
    if (stars == nullptr) return;
    const ActivatedUpDownButton* button = stars->btnRateThisGame.Get();
    // While the button is not activated, a press only calls ShowMeFX on the stars; the popup stays
    // open and nothing is posted.
    if (button != nullptr && !button->Activated()) {
        stars->ShowMeFX();
        return;
    }
    if (stars->CountOfStars() < kStarsForTheStore) {
        Thank();
        OnRateCancel();
        return;
    }
    RedirectToPlayMarket();
}

void RateThisGame::OnRateCancel() {
    // No callbacks are passed, so the window closes without waiting for the server's answer, and
    // it closes even when there is no manager to post with.
    if (Http::Manager* manager = Http::Manager::Instance()) manager->RateThisGameCancel(nullptr, nullptr);
    ClosePopUpWindow();
    UpwardLink<PagesServices>::Get().LogSelection(PagesServices::SelectionScreen::RateThisGame, false);
}

void RateThisGame::RedirectToPlayMarket() {
    engine::Application::OpenURL(ProfileInfo::MarketURL());
    if (Http::Manager* manager = Http::Manager::Instance()) manager->RateThisGame(nullptr, nullptr);
    ClosePopUpWindow();
    UpwardLink<PagesServices>::Get().LogSelection(PagesServices::SelectionScreen::RateThisGame, true);
    Thank();
}

void RateThisGame::ClosePopUpWindow() { GUIPager::SetActivePage("MainMenu", true); }
