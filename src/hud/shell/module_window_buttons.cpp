/*
 * Runs three battle screen buttons. The commands button is locked by the player's own chat command
 * and unlocked by Update once the send interval has passed, with a bar showing the wait. It and
 * the settings button hide while the stat table is shown, and the stats button opens that table
 * from any clickable item under its wrapper. What Awake subscribes or binds, OnDestroy takes back.
 */
#include "src/hud/shell/module_window_buttons.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/ui_item.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/gui/widgets/state_event_sender.h"
#include "src/hud/shell/hud_event_check.h"

KR_DERIVED_COMPONENT(Module_ButtonOpenBattleCommands, InterfaceModuleBase, KR_FIELD(activationScript),
                     KR_FIELD(delayProgressBar));
KR_DERIVED_COMPONENT(Module_ButtonOpenBattleSettings, InterfaceModuleBase);
KR_DERIVED_COMPONENT(Module_ButtonOpenBattleStats, InterfaceModuleBase);

namespace {

// The visibility events carry true while the table is shown.
bool TableShown(EventInfo* info, bool& shown) {
    const auto* visible = dynamic_cast<const EventInfo_B*>(info);
    // Returns false for a foreign or missing payload and leaves `shown` untouched, so callers act
    // only on true.
    if (visible == nullptr) return false;
    shown = visible->bool1;
    return true;
}

}  // namespace

void Module_ButtonOpenBattleCommands::Awake() {
    // Until the lesson is done the button is hidden and Awake stops before the base class and the
    // subscriptions; `subscribed` stays false to tell OnDestroy so.
    if (!ProfileInfo::IsBattleTutorialCompleted()) {
        SetActive(false);
        return;
    }
    InterfaceModuleBase::Awake();
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility,
                          {this, &Module_ButtonOpenBattleCommands::OnStatTableChangeVisibility}, 3);
    Dispatcher::Subscribe(EventId::BattleChatCommand, {this, &Module_ButtonOpenBattleCommands::OnBattleChatCommand}, 3);
    subscribed = true;
    if (delayProgressBar) delayProgressBar->SetPercentage(0.0f);
}

void Module_ButtonOpenBattleCommands::OnStatTableChangeVisibility(EventId /*id*/, EventInfo* info) {
    if (bool shown = false; TableShown(info, shown)) SetActive(!shown);
}

void Module_ButtonOpenBattleCommands::OnBattleChatCommand(EventId /*id*/, EventInfo* info) {
    const auto command = HudEventCheck::ReadChatCommand(info);
    // Chat commands from other players, and payloads that cannot be read, do not start the wait.
    if (!command || command->sender != BattleState::MyPlayerId()) return;
    // Deactivating the button is what starts the count in Update.
    if (activationScript) activationScript->SetActivated(false);
}

void Module_ButtonOpenBattleCommands::Update() {
    // Time is counted only while the button is deactivated, so `counter` holds the length of the
    // current wait.
    if (!activationScript || activationScript->Activated()) return;
    counter += engine::Time::deltaTime();
    // An interval of 0 or less from the options means no wait, and no bar to fill.
    const auto interval = static_cast<float>(GameData::battleChatMessageSendInterval);
    // The counter starts at 0 and only grows during a wait, so an interval of 0 or less fails this
    // test and is never a divisor. With an interval of 5 and 2 seconds counted, the bar is set to
    // 0.4.
    if (counter < interval) {
        if (delayProgressBar) delayProgressBar->SetPercentage(counter / interval);
        return;
    }
    activationScript->SetActivated(true);
    // Reset here, so that the next wait starts from 0 and not from the time already used.
    counter = 0.0f;
    if (delayProgressBar) delayProgressBar->SetPercentage(0.0f);
}

void Module_ButtonOpenBattleCommands::OnDestroy() {
    // Mirrors the early return in Awake: where the base Awake was skipped, the base OnDestroy is
    // skipped too.
    if (!subscribed) return;
    InterfaceModuleBase::OnDestroy();
    Dispatcher::Unsubscribe(EventId::OnStatTableChangeVisibility,
                            {this, &Module_ButtonOpenBattleCommands::OnStatTableChangeVisibility});
    Dispatcher::Unsubscribe(EventId::BattleChatCommand, {this, &Module_ButtonOpenBattleCommands::OnBattleChatCommand});
}

// Subscribes whatever the state of the lesson, so its OnDestroy needs no flag.
void Module_ButtonOpenBattleSettings::Awake() {
    InterfaceModuleBase::Awake();
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &Module_ButtonOpenBattleSettings::OnMainTankAppeared}, 3);
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility,
                          {this, &Module_ButtonOpenBattleSettings::OnStatTableChangeVisibility}, 3);
}

// Shows the button at the own vehicle's entry; after that the stat table events decide.
void Module_ButtonOpenBattleSettings::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) { SetActive(true); }

void Module_ButtonOpenBattleSettings::OnStatTableChangeVisibility(EventId /*id*/, EventInfo* info) {
    if (bool shown = false; TableShown(info, shown)) SetActive(!shown);
}

void Module_ButtonOpenBattleSettings::OnDestroy() {
    InterfaceModuleBase::OnDestroy();
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &Module_ButtonOpenBattleSettings::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::OnStatTableChangeVisibility,
                            {this, &Module_ButtonOpenBattleSettings::OnStatTableChangeVisibility});
}

void Module_ButtonOpenBattleStats::Awake() {
    InterfaceModuleBase::Awake();
    SetActive(false);
    BindButtons(true);
}

void Module_ButtonOpenBattleStats::OnDestroy() {
    InterfaceModuleBase::OnDestroy();
    BindButtons(false);
}

void Module_ButtonOpenBattleStats::BindButtons(bool bind) {
    // Without a wrapper there are no items to search, so both binding and unbinding do nothing.
    if (!wrapper) return;
    // Passing true takes in inactive children as well, since Awake hides the module before it
    // binds.
    for (ui::UIItem* item : wrapper->gameObject()->GetComponentsInChildren<ui::UIItem>(true)) {
        // Removal has to name the same object and method pair that was added, so one loop serves
        // both directions.
        if (bind) item->OnClickUIItem += {this, &Module_ButtonOpenBattleStats::OnBtnOpenStatisticksInBattle};
        else item->OnClickUIItem -= {this, &Module_ButtonOpenBattleStats::OnBtnOpenStatisticksInBattle};
    }
}

void Module_ButtonOpenBattleStats::OnBtnOpenStatisticksInBattle(ui::UIItem* /*item*/) {
    // With no battle controller a click does nothing.
    if (BattleController* battle = BattleController::Instance()) battle->ShowStatTable();
}
