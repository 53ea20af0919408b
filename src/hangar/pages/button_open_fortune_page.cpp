/*
 * Keeps a button's countdown, badge and blink in step with the state that FortunePage reports.
 * Awake ties both the timer tick and the profile load to OnUpdate, which redraws everything
 * through UpdateElements; enabling the object redraws as well. Nothing is cached between redraws,
 * so each one asks FortunePage again.
 */
#include "src/hangar/pages/button_open_fortune_page.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/indicator.h"
#include "src/gui/widgets/tween_alpha.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/fortune_page.h"

KR_COMPONENT(ButtonOpenFortunePage, KR_FIELD(indicator), KR_FIELD(lblTime), KR_FIELD(tweenAlphaScript));

void ButtonOpenFortunePage::Awake() {
    if (lblTime) lblTime->gameObject()->SetActive(false);
    Dispatcher::Subscribe(EventId::TimerTick, {this, &ButtonOpenFortunePage::OnUpdate}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &ButtonOpenFortunePage::OnUpdate}, Dispatcher::NORMAL_PRIORITY);
    if (auto* item = gameObject()->GetComponent<ui::UIItem>()) item->OnClick.Add({this, &ButtonOpenFortunePage::OnClick});
}

// Each removal repeats the event and handler given in Awake; a handler left behind would be called
// on a destroyed component.
void ButtonOpenFortunePage::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TimerTick, {this, &ButtonOpenFortunePage::OnUpdate});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &ButtonOpenFortunePage::OnUpdate});
    if (auto* item = gameObject()->GetComponent<ui::UIItem>()) item->OnClick.Remove({this, &ButtonOpenFortunePage::OnClick});
}

void ButtonOpenFortunePage::OnClick() { GUIPager::SetActivePage(FortunePage::kPageName, true); }

void ButtonOpenFortunePage::UpdateElements() {
    const HangarController* hangar = HangarController::Instance();
    // OnEnable can come before the hangar is initialized; that redraw is skipped and a later tick
    // or profile load makes up for it.
    if (!gameObject()->activeInHierarchy() || hangar == nullptr || !hangar->IsInitialized()) return;
    if (ui::TextMesh* label = lblTime.Get()) {
        const bool waiting = !FortunePage::IsAllAttemptsUsed() && FortunePage::IsWaitingForNextAttempt();
        // An empty text stands for "nothing to wait for", and the next line hides the label by it.
        label->SetText(waiting ? Clock::GetTimerString(FortunePage::TimeToNextAttempt(), false) : std::string());
        label->gameObject()->SetActive(!label->text().empty());
    }
    const bool canSpin = FortunePage::CanSpinTheRoulett();
    if (TweenAlpha* blink = tweenAlphaScript.Get()) {
        // The blink also runs with no spin possible, as long as the award is not obtained; the
        // badge below depends on canSpin alone.
        if (!FortunePage::IsAwardObtained() || canSpin) blink->Play();
        else blink->Stop();
    }
    if (!indicator) {
        engine::Debug::LogError("^CFFFF00FFIndicator not found");
        return;
    }
    indicator->SetValue(canSpin ? "!" : "");
}
