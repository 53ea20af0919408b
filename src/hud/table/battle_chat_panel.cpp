/*
 * Turns command and kill events into message objects and shows the newest ones in a fixed set of
 * reused slots. `OnBattleChatCommand` and `OnTankKilled` check the event and build the message,
 * `AddItem` puts it at the front of `itemsData`, and slot k is then refilled from entry k. Between
 * arrivals each slot's `Update` hides its own message once it expires. `RecomputeVisibility`
 * separately shows or hides the whole panel. `Awake` must have made the slots before a message can
 * be seen.
 */
#include "src/hud/table/battle_chat_panel.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/shown_name.h"
#include "src/data/game_data.h"
#include "src/gui/pages/message_box.h"
#include "src/hud/shell/hud_event_check.h"
#include "src/hud/table/battle_settings.h"
#include "src/hud/table/stat_table.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_RECORD(BattleChatPanel::ShellData, KR_FIELD(shellType), KR_FIELD(spriteName));
KR_DERIVED_COMPONENT(BattleChatPanel, InterfaceModuleBase, KR_FIELD(itemsParent), KR_FIELD(itemTemplate),
                     KR_FIELD(itemsDirection), KR_FIELD(itemHeight), KR_FIELD(distanceBetweenItems), KR_FIELD(shellsData));
KR_COMPONENT(BattleChatPanelItem, KR_FIELD(wrapper), KR_FIELD(sprFlag), KR_FIELD(sprIcon), KR_FIELD(lblPlayerNick),
             KR_FIELD(lblMessage), KR_FIELD(myNickColor), KR_FIELD(friendNickColor), KR_FIELD(enemyNickColor),
             KR_FIELD(normalChatMessageColor));

namespace {

engine::Ref<BattleChatPanel> g_battleChatPanel;

// Sprite for a kill whose shell type has no entry in `shellsData`.
constexpr const char* kKillIcon = "bonus_kill";

// Null both for an id that isn't registered and for one registered with a null vehicle.
VehicleController* Registered(std::int32_t playerId) {
    const auto found = BattleState::allVehicles.find(playerId);
    return found != BattleState::allVehicles.end() ? found->second : nullptr;
}

std::string NameOf(const VehicleController& vehicle) { return vehicle.data != nullptr ? vehicle.data->playerName : ""; }

}  // namespace

engine::Color BattleChatPanelItem::NickColor(std::int32_t playerId) const {
    VehicleController* vehicle = Registered(playerId);
    // A player no longer registered can't be asked for a side and gets the enemy colour.
    if (vehicle == nullptr) return enemyNickColor;
    if (vehicle->IsMain()) return myNickColor;
    return vehicle->IsMainsFriend() ? friendNickColor : enemyNickColor;
}

// Slots are reused, so both branches must set the icon's active state and the message colour;
// otherwise a command could keep the icon or colour of an earlier kill.
void BattleChatPanelItem::Setup(const std::shared_ptr<BattleChatPanelItemData>& message) {
    data = message;
    if (sprFlag) sprFlag->SetSprite(message->Country());
    if (lblPlayerNick) {
        lblPlayerNick->SetText(ShownName(message->PlayerNickname()));
        lblPlayerNick->SetColor(NickColor(message->netPlayerId));
    }
    // The object's type decides, not `messageId`: a kill needs the victim and shell type that only
    // the derived class holds.
    auto* kill = dynamic_cast<BattleInfoPanelKillingItemData*>(message.get());
    if (kill == nullptr) {
        if (sprIcon) sprIcon->gameObject()->SetActive(false);
        if (lblMessage) {
            lblMessage->SetText(message->ChatMessage());
            lblMessage->SetColor(normalChatMessageColor);
        }
        return;
    }
    if (sprIcon) {
        const BattleChatPanel* panel = BattleChatPanel::Instance();
        const BattleChatPanel::ShellData* icon = panel != nullptr ? panel->GetShellData(kill->shellType) : nullptr;
        sprIcon->SetSprite(icon != nullptr ? icon->spriteName : std::string(kKillIcon));
        sprIcon->gameObject()->SetActive(true);
    }
    if (lblMessage) {
        // For a kill the message label holds the victim's name, coloured by the victim's side as
        // the nick label is by the killer's.
        lblMessage->SetText(ShownName(kill->VictimName()));
        lblMessage->SetColor(NickColor(kill->victimId));
    }
}

void BattleChatPanelItem::SetActive(bool active) {
    if (wrapper) wrapper->SetActive(active);
}

void BattleChatPanelItem::Update() {
    // Only the wrapper goes off; the expired entry stays in `itemsData` until newer ones push it
    // out.
    if (wrapper && wrapper->activeSelf() && data != nullptr && !data->IsLive()) wrapper->SetActive(false);
}

BattleChatPanel* BattleChatPanel::Instance() { return g_battleChatPanel.Get(); }

bool BattleChatPanel::OnScreen() {
    const BattleChatPanel* panel = g_battleChatPanel.Get();
    return panel != nullptr && panel->IsActive();
}

const BattleChatPanel::ShellData* BattleChatPanel::GetShellData(ShellType shellType) const {
    const auto found = shellsDataDic.find(shellType);
    return found != shellsDataDic.end() ? &found->second : nullptr;
}

BattleChatPanelItem* BattleChatPanel::Slot(int index) const {
    const auto found = itemsDic.find(index);
    return found != itemsDic.end() ? found->second.Get() : nullptr;
}

void BattleChatPanel::AddItem(std::shared_ptr<BattleChatPanelItemData> message) {
    if (BattleController::Instance() == nullptr) return;
    // With a capacity of 3 and C, B, A listed, a new D gives D, C, B, A; A is dropped and slots 0
    // to 2 show D, C, B.
    itemsData.insert(itemsData.begin(), std::move(message));
    // A negative limit must become 0 before the cast, or it would turn into a huge unsigned
    // capacity.
    const auto capacity = static_cast<std::size_t>(std::max(0, GameData::battleChatPanelItemsMaxCount));
    while (itemsData.size() > capacity) itemsData.pop_back();
    for (int k = 0; k < GameData::battleChatPanelItemsMaxCount; ++k) {
        BattleChatPanelItem* slot = Slot(k);
        if (slot == nullptr) continue;
        const bool live = k < static_cast<int>(itemsData.size()) && itemsData[k]->IsLive();
        if (live) slot->Setup(itemsData[k]);
        slot->SetActive(live);
    }
}

void BattleChatPanel::RecomputeVisibility(EventId /*id*/, EventInfo* /*info*/) {
    // Reads the windows' current state rather than the event, so one handler serves all five
    // events and closing one window can't reveal the panel under another. It needs a sender to
    // change its state before announcing it.
    SetActive(!BattleState::IsBattleFinished() && !MessageBox::IsShown() && !StatTable::OnScreen() &&
              !BattleSettings::OnScreen() && !BattleChatCommands::OnScreen());
}

void BattleChatPanel::OnBattleChatCommand(EventId /*id*/, EventInfo* info) {
    const auto command = HudEventCheck::ReadChatCommand(info);
    if (!command) return;
    // An unregistered sender has no name or flag to show, so the message is dropped.
    if (Registered(command->sender) == nullptr) {
        engine::Debug::LogError(fmt::format("BattleChatPanel. Cant find player {0} in BattleController.allVehicles", command->sender));
        return;
    }
    AddItem(std::make_shared<BattleChatPanelItemData>(command->sender, static_cast<BattleChatCommands::Id>(command->command),
                                                      engine::Time::realtimeSinceStartup()));
}

void BattleChatPanel::OnTankKilled(EventId /*id*/, EventInfo* info) {
    if (!HudEventCheck::ReadKilled(info)) return;
    // `ReadKilled` has to accept the payload before this unchecked cast; `int1` is the victim,
    // `int2` the killer and `int3` the shell type.
    const auto* kill = static_cast<const EventInfo_III*>(info);
    VehicleController* victim = Registered(kill->int1);
    VehicleController* killer = Registered(kill->int2);
    if (victim == nullptr || killer == nullptr) return;
    // Both names are passed in now, so the message keeps them if a vehicle leaves while it is
    // shown.
    AddItem(std::make_shared<BattleInfoPanelKillingItemData>(kill->int2, NameOf(*killer), BattleChatCommands::Id::Killing,
                                                             engine::Time::realtimeSinceStartup(), kill->int1,
                                                             NameOf(*victim), static_cast<ShellType>(kill->int3)));
}

void BattleChatPanel::Subscribe(bool subscribe) {
    // Both directions share the calls below, so each handler added is also removed.
    const auto on = [subscribe, this](EventId id, void (BattleChatPanel::*handler)(EventId, EventInfo*)) {
        if (subscribe) Dispatcher::Subscribe(id, {this, handler}, 3);
        else Dispatcher::Unsubscribe(id, {this, handler});
    };
    for (const EventId id : {EventId::OnStatTableChangeVisibility, EventId::MessageBoxChangeVisibility,
                             EventId::OnBattleChatCommandsChangeVisibility, EventId::OnBattleSettingsChangeVisibility,
                             EventId::BattleEnd}) {
        on(id, &BattleChatPanel::RecomputeVisibility);
    }
    on(EventId::BattleChatCommand, &BattleChatPanel::OnBattleChatCommand);
    on(EventId::TankKilled, &BattleChatPanel::OnTankKilled);
}

void BattleChatPanel::Awake() {
    g_battleChatPanel = this;
    InterfaceModuleBase::Awake();
    Subscribe(true);
    // If a shell type is listed twice, the later entry wins.
    for (const ShellData& entry : shellsData) shellsDataDic.insert_or_assign(entry.shellType, entry);
    if (itemTemplate == nullptr) {
        engine::Debug::LogError("BattleChatPanel: no item template");
        return;
    }
    // With the defaults, 60 + 10 = 70 and `itemsDirection` true gives a step of -70: the slots lie
    // at y 0, -70, -140 and so on, the newest message at 0.
    const float step = (itemHeight + distanceBetweenItems) * (itemsDirection ? -1.0f : 1.0f);
    for (int k = 0; k < GameData::battleChatPanelItemsMaxCount; ++k) {
        engine::GameObject* made = engine::Instantiate(*itemTemplate, itemsParent.Get());
        made->transform()->SetLocalPosition(engine::Vector3(0.0f, static_cast<float>(k) * step, 0.0f));
        auto* slot = made->GetComponent<BattleChatPanelItem>();
        if (slot == nullptr) {
            engine::Debug::LogError("BattleChatPanel: the item template has no BattleChatPanelItem");
            continue;
        }
        itemsDic[k] = slot;
        slot->SetActive(false);
    }
}

void BattleChatPanel::OnDestroy() {
    InterfaceModuleBase::OnDestroy();
    Subscribe(false);
    // Leaves the reference alone if another panel has taken it over since.
    if (g_battleChatPanel.Get() == this) g_battleChatPanel = nullptr;
}
