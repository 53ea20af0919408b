/*
 * Feeds a held button to the touch controller or refreshes a reload bar, depending on `isActive`.
 * TurnBack events flip that flag through ShowUnavailable and ShowAvailable; Update acts while it
 * is false and the input hook while it is true. The hook lasts from OnEnable to OnDisable, the
 * event subscriptions from Awake to OnDestroy. Controller and vehicle are fetched when the main
 * vehicle appears, and until then input and bar updates do nothing.
 */
#include "src/hud/controls/turn_back_button.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "platform/input/custom_controller.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/ui_item.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/input.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/vehicles/air_sea/flight_controller.h"

KR_COMPONENT(TurnBackButton, KR_FIELD(turnBackButton), KR_FIELD(sprIcon), KR_FIELD(sprIconUpColor),
             KR_FIELD(sprIconDownColor), KR_FIELD(bar));

namespace {

// OnInputUpdate and OnDisable share this name, so the release clears the same element that the
// press set.
constexpr const char* kTurnAround = "Turn Around";

}  // namespace

void TurnBackButton::Awake() {
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &TurnBackButton::OnMainTankAppeared},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TurnBack, {this, &TurnBackButton::OnTurnBack}, Dispatcher::NORMAL_PRIORITY);
}

void TurnBackButton::OnEnable() { inputHook.Add({this, &TurnBackButton::OnInputUpdate}); }

void TurnBackButton::OnDisable() {
    // Nothing stays held behind a button that went away.
    if (inputHook.Remove() && touchController != nullptr) touchController->SetButtonValue(kTurnAround, false);
}

void TurnBackButton::Update() {
    if (!isActive) UpdateBar();
}

void TurnBackButton::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &TurnBackButton::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::TurnBack, {this, &TurnBackButton::OnTurnBack});
}

void TurnBackButton::OnMainTankAppeared(EventId, EventInfo*) {
    touchController = Kroval::Input::TouchController();
    flightController = dynamic_cast<FlightController*>(BattleState::MyVehicle());
    // A new vehicle counts as unavailable until a TurnBack event carrying false arrives.
    ShowUnavailable();
}

void TurnBackButton::OnTurnBack(EventId, EventInfo* info) {
    // A local event of the own vehicle.
    const auto* started = dynamic_cast<const EventInfo_B*>(info);
    if (started == nullptr || Dispatcher::CurrentSender() != 0) return;
    if (started->bool1) {
        ShowUnavailable();
    } else {
        ShowAvailable();
    }
}

void TurnBackButton::ShowUnavailable() {
    isActive = false;
    if (sprIcon) sprIcon->SetColor(sprIconDownColor);
    // Set before the bar is shown, so that it does not appear with an old percentage.
    UpdateBar();
    if (bar) bar->gameObject()->SetActive(true);
}

void TurnBackButton::ShowAvailable() {
    isActive = true;
    if (sprIcon) sprIcon->SetColor(sprIconUpColor);
    UpdateBar();
    if (bar) bar->gameObject()->SetActive(false);
}

void TurnBackButton::UpdateBar() {
    const FlightController* flight = flightController.Get();
    // The percentage is worked out from the current time on each call, so no progress is kept
    // here.
    if (bar && flight != nullptr) bar->SetPercentage(flight->turnBackData.PercentageReload(engine::Time::time()));
}

void TurnBackButton::OnInputUpdate() {
    if (touchController == nullptr || !isActive) return;
    // False is written as well, which is how letting go reaches the controller; a missing button
    // counts as not held.
    touchController->SetButtonValue(kTurnAround, turnBackButton && turnBackButton->IsPressed());
}
