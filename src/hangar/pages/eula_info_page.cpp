/*
 * Runs the licence page: it picks the document links by language, resets the tick and the accept
 * button when the page is prepared, and sends the acceptance. Showing the page and loading a
 * profile without an accepted licence both lead to Prepare, which isWindowActive limits to one run
 * until an acceptance succeeds. Accepting without the tick only shakes and flashes a hint. With
 * the tick, one request at a time goes out, and its success closes the page and may start the
 * hangar tutorial.
 */
#include "src/hangar/pages/eula_info_page.h"

#include "platform/engine/application.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/tween_alpha.h"
#include "src/gui/widgets/tween_shake.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/pages_services.h"
#include "src/server/manager.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(EULAInfoPage, HangarPage, KR_FIELD(btnAccept), KR_FIELD(btnDecline), KR_FIELD(lblEULALink),
                     KR_FIELD(lblRulesConfLink), KR_FIELD(eulaLinkObject), KR_FIELD(rulesConfLinkObject),
                     KR_FIELD(iAgreeCheckBox), KR_FIELD(iAgreeLabel), KR_FIELD(shakeTween), KR_FIELD(flashTween),
                     KR_FIELD(urlEULARussian), KR_FIELD(urlEULAEnglish), KR_FIELD(urlRulesConfRussain),
                     KR_FIELD(urlRulesConfEnglish));

namespace {

EULAInfoPage* g_eULAInfoPage = nullptr;
// Create subscribes to this list and Destroy unsubscribes from it, so an event added here is
// covered on both sides.
constexpr EventId kLanguageEvents[] = {EventId::OnLanguageChange, EventId::SettingsSubmited,
                                       EventId::BattleSettingsSubmited, EventId::AfterLocalizationLoad};

// Only the written text of a link reacts to touches.
void FitTouchArea(engine::GameObject* object) {
    if (object == nullptr) return;
    auto* box = object->GetComponent<ui::HitBox>();
    auto* label = object->GetComponent<ui::TextMesh>();
    if (box == nullptr || label == nullptr) return;
    // The size is measured from the current text, so it has to be taken again if the text changes;
    // Prepare does so for the two links and the agree label.
    box->size = label->GetEstimatedMeshBoundsForString(label->text()).size();
}

}  // namespace

EULAInfoPage* EULAInfoPage::Instance() { return g_eULAInfoPage; }

void EULAInfoPage::Create() {
    g_eULAInfoPage = this;
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &EULAInfoPage::CheckEULAStatus},
                          Dispatcher::NORMAL_PRIORITY);
    for (EventId id : kLanguageEvents)
        Dispatcher::Subscribe(id, {this, &EULAInfoPage::OnLanguageEvent}, Dispatcher::NORMAL_PRIORITY);
    // The links must be filled once at the start, since no language event need come before the
    // first click.
    UpdateLanguage();
}

void EULAInfoPage::Destroy() {
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &EULAInfoPage::CheckEULAStatus});
    for (EventId id : kLanguageEvents) Dispatcher::Unsubscribe(id, {this, &EULAInfoPage::OnLanguageEvent});
    // From here on each removal mirrors an addition in Init, with the same object and method; keep
    // the two lists in step.
    if (ui::UIItem* item = lblEULALink.Get()) item->OnClick.Remove({this, &EULAInfoPage::OnEulaClick});
    if (ui::UIItem* item = lblRulesConfLink.Get()) item->OnClick.Remove({this, &EULAInfoPage::OnRulesConfClick});
    if (ui::UIItem* item = iAgreeLabel.Get()) item->OnClick.Remove({this, &EULAInfoPage::OnIAgreeLblClick});
    if (ui::UIItem* item = btnDecline.Get()) item->OnClick.Remove({this, &EULAInfoPage::OnBtnDeclineClick});
    if (ActivatedUpDownButton* accept = btnAccept.Get()) {
        if (auto* item = accept->gameObject()->GetComponent<ui::UIItem>()) item->OnClick.Remove({this, &EULAInfoPage::OnBtnAcceptClick});
    }
    if (ui::ToggleButton* box = iAgreeCheckBox.Get()) box->OnToggle.Remove({this, &EULAInfoPage::OnToggleIAgree});
    if (g_eULAInfoPage == this) g_eULAInfoPage = nullptr;
}

void EULAInfoPage::Init() {
    if (ui::UIItem* item = lblEULALink.Get()) item->OnClick.Add({this, &EULAInfoPage::OnEulaClick});
    if (ui::UIItem* item = lblRulesConfLink.Get()) item->OnClick.Add({this, &EULAInfoPage::OnRulesConfClick});
    if (ui::UIItem* item = iAgreeLabel.Get()) item->OnClick.Add({this, &EULAInfoPage::OnIAgreeLblClick});
    if (ui::UIItem* item = btnDecline.Get()) item->OnClick.Add({this, &EULAInfoPage::OnBtnDeclineClick});
    // The accept button's wrapper is not itself the clickable item, so the item is fetched from
    // the same game object, here and in Destroy.
    if (ActivatedUpDownButton* accept = btnAccept.Get()) {
        if (auto* item = accept->gameObject()->GetComponent<ui::UIItem>()) item->OnClick.Add({this, &EULAInfoPage::OnBtnAcceptClick});
    }
    if (ui::ToggleButton* box = iAgreeCheckBox.Get()) box->OnToggle.Add({this, &EULAInfoPage::OnToggleIAgree});
}

// There are two language groups: Russian gets the Russian documents and any other language the
// English ones.
void EULAInfoPage::UpdateLanguage() {
    const bool russian = Localizer::Language() == Localizer::LocalizationLanguage::Russian;
    urlEULA = russian ? urlEULARussian : urlEULAEnglish;
    urlRulesConf = russian ? urlRulesConfRussain : urlRulesConfEnglish;
}

void EULAInfoPage::Show() { Prepare(); }

void EULAInfoPage::CheckEULAStatus(EventId, EventInfo*) {
    // This only readies the page's controls; it does not open the page.
    if (!ProfileInfo::EULA()) Prepare();
}

void EULAInfoPage::Prepare() {
    // Without this check, a profile loaded while the page is open would clear a tick the player
    // has already made.
    if (isWindowActive) return;
    if (ui::ToggleButton* box = iAgreeCheckBox.Get()) box->SetIsOn(false);
    // Matches the box just cleared above; from then on OnToggleIAgree keeps the button in line
    // with the tick.
    if (ActivatedUpDownButton* accept = btnAccept.Get()) accept->SetActivated(false);
    FitTouchArea(eulaLinkObject.Get());
    FitTouchArea(rulesConfLinkObject.Get());
    if (ui::UIItem* label = iAgreeLabel.Get()) FitTouchArea(label->gameObject());
    isWindowActive = true;
}

void EULAInfoPage::OnEulaClick() { engine::Application::OpenURL(urlEULA); }

void EULAInfoPage::OnRulesConfClick() { engine::Application::OpenURL(urlRulesConf); }

void EULAInfoPage::OnToggleIAgree(ui::ToggleButton* box) {
    if (ActivatedUpDownButton* accept = btnAccept.Get()) accept->SetActivated(box->IsOn());
}

void EULAInfoPage::OnIAgreeLblClick() {
    // Tapping the words flips the box too, which gives the player a larger target.
    if (ui::ToggleButton* box = iAgreeCheckBox.Get()) box->SetIsOn(!box->IsOn());
}

void EULAInfoPage::OnBtnAcceptClick() {
    ui::ToggleButton* box = iAgreeCheckBox.Get();
    // The tick is tested again here and does not rely on the button's inactive look. A missing box
    // counts as unticked, so nothing is sent.
    if (box == nullptr || !box->IsOn()) {
        if (TweenShake* shake = shakeTween.Get()) shake->Play();
        // The old routine must be stopped, or its end would cut the new flash short. With clicks
        // at 0 and 0.6 seconds the flash ends at 1.6; without the stop, the first routine would
        // end it at 1.0.
        if (m_flashing) StopRoutine(m_flash);
        m_flashing = true;
        m_flash = StartRoutine(StartAlphaChange());
        return;
    }
    Http::Manager* manager = Http::Manager::Instance();
    if (m_isBusy || manager == nullptr) return;
    m_isBusy = true;
    // Logged when the request is about to go out, not when the server confirms, so a retry after a
    // failure logs the choice again.
    UpwardLink<PagesServices>::Get().LogSelection(PagesServices::SelectionScreen::Eula, true);
    engine::Ref<EULAInfoPage> self(this);
    Http::Manager::StartAsyncRequest(
        manager->CreateRequest(kAcceptPath),
        [self](Http::Response&) {
            if (!self) return;
            self->m_isBusy = false;
            GUIPager::Back();
            // Lowered so that the next Show or profile check prepares the page afresh.
            self->isWindowActive = false;
            if (!ProfileInfo::IsBattleTutorialCompleted()) UpwardLink<PagesServices>::Get().StartHangarTutorial();
        },
        [self](Http::Response&) {
            // On failure the page stays open with its tick, and accept can be pressed again.
            if (self) self->m_isBusy = false;
        });
}

void EULAInfoPage::OnBtnDeclineClick() {
    // The refusal is logged first, because the next call quits the game.
    UpwardLink<PagesServices>::Get().LogSelection(PagesServices::SelectionScreen::Eula, false);
    HangarController::QuitGame(MessageBox::Answer::Yes);
}

engine::Routine EULAInfoPage::StartAlphaChange() {
    TweenAlpha* flash = flashTween.Get();
    if (flash != nullptr) flash->Play();
    co_yield engine::WaitSeconds{kFlashSeconds};
    // The tween is fetched again because it may have gone during the wait.
    if (TweenAlpha* still = flashTween.Get()) still->Stop();
    // m_flash is worth stopping only while this flag is up; lowering it keeps a later click from
    // stopping a finished routine.
    m_flashing = false;
}
