/*
 * Sends the player's quick command to the receivers `BattleController` lists and closes the panel
 * that offered it. The open button leads through `OpenChatCommands`, a command button through
 * `OnCommandClick` to `SendChatMessage`, which stamps the time that `CanSend` measures the
 * interval from. Show events of other windows arrive in `OnOtherShown`. `Awake` binds the handlers
 * and `OnDestroy` must undo the same set.
 */
#include "src/hud/table/battle_chat_commands.h"

#include <array>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/ui_item.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/gui/widgets/state_event_sender.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_DERIVED_COMPONENT(BattleChatCommands, InterfaceModuleBase, KR_FIELD(btnOpenCommands));
KR_COMPONENT(BattleChatCommandItem, KR_FIELD(id));

namespace {

engine::Ref<BattleChatCommands> g_battleChatCommands;

// One list for subscribing and unsubscribing, so the two can't drift apart.
constexpr std::array kClosingEvents = {EventId::OnStatTableChangeVisibility, EventId::MessageBoxChangeVisibility,
                                       EventId::OnNotifierChangeVisibility, EventId::OnBattleSettingsChangeVisibility};

}  // namespace

BattleChatCommands* BattleChatCommands::Instance() { return g_battleChatCommands.Get(); }

bool BattleChatCommands::OnScreen() {
    const BattleChatCommands* panel = g_battleChatCommands.Get();
    return panel != nullptr && panel->IsActive();
}

bool BattleChatCommands::CanSend() const {
    // The comparison is strict: with a last send at 100 s and an interval of 5 s, 105 s is still
    // too early.
    return !lastCommandSendTime ||
           engine::Time::realtimeSinceStartup() >
               *lastCommandSendTime + static_cast<float>(GameData::battleChatMessageSendInterval);
}

void BattleChatCommands::OpenChatCommands() {
    if (CanSend()) Toggle();
}

void BattleChatCommands::OnCommandClick(ui::UIItem* button) {
    const VehicleController* mine = BattleState::MyVehicle();
    // A click before the own vehicle or its data exists is dropped and leaves the panel open.
    if (mine == nullptr || mine->data == nullptr || button == nullptr) return;
    const auto* item = button->gameObject()->GetComponent<BattleChatCommandItem>();
    if (item == nullptr) return;
    SendChatMessage(mine->data->playerId, item->id);
    SetActive(false);
}

void BattleChatCommands::SendChatMessage(std::int32_t senderId, Id command) {
    const std::vector<std::int32_t> receivers =
        BattleController::GetVehiclesIdList(BattleController::VehiclesSet::AllInDeathMatchOrYourTeamExcludeBots);
    EventInfo_U payload({net::Value(senderId), net::Value(static_cast<std::int32_t>(command))});
    // Stamped before the loop, so code that runs during a send already sees the interval as
    // started.
    lastCommandSendTime = engine::Time::realtimeSinceStartup();
    for (const std::int32_t receiver : receivers) {
        Dispatcher::Send(EventId::BattleChatCommand, &payload, Dispatcher::EventTargetType::ToSpecific, receiver);
    }
}

void BattleChatCommands::AfterStateChange() {
    // Carries the state after the change; `BattleChatPanel` reacts by asking `OnScreen`, which has
    // to agree with it by then.
    EventInfo_B visibility(IsActive());
    Dispatcher::SendLocalEvent(EventId::OnBattleChatCommandsChangeVisibility, &visibility);
}

void BattleChatCommands::OnOtherShown(EventId /*id*/, EventInfo* info) {
    const auto* shown = dynamic_cast<const EventInfo_B*>(info);
    // A hide or a payload of another type is ignored, and an already closed panel isn't closed
    // again.
    if (shown != nullptr && shown->bool1 && IsActive()) SetActive(false);
}

void BattleChatCommands::BindButtons(bool bind) {
    for (BattleChatCommandItem* item : gameObject()->GetComponentsInChildren<BattleChatCommandItem>(true)) {
        auto* clickable = item->gameObject()->GetComponent<ui::UIItem>();
        if (clickable == nullptr) continue;
        if (bind) clickable->OnClickUIItem += {this, &BattleChatCommands::OnCommandClick};
        else clickable->OnClickUIItem -= {this, &BattleChatCommands::OnCommandClick};
    }
    if (!btnOpenCommands) return;
    if (bind) btnOpenCommands->OnClick += {this, &BattleChatCommands::OpenChatCommands};
    else btnOpenCommands->OnClick -= {this, &BattleChatCommands::OpenChatCommands};
}

void BattleChatCommands::Awake() {
    // Set before the base `Awake`, so whatever that triggers can already reach the panel through
    // `Instance`.
    g_battleChatCommands = this;
    InterfaceModuleBase::Awake();
    for (const EventId id : kClosingEvents) Dispatcher::Subscribe(id, {this, &BattleChatCommands::OnOtherShown}, 3);
    BindButtons(true);
}

void BattleChatCommands::OnDestroy() {
    InterfaceModuleBase::OnDestroy();
    for (const EventId id : kClosingEvents) Dispatcher::Unsubscribe(id, {this, &BattleChatCommands::OnOtherShown});
    BindButtons(false);
    // A later panel may have replaced this one in the reference; it is then left in place.
    if (g_battleChatCommands.Get() == this) g_battleChatCommands = nullptr;
}
