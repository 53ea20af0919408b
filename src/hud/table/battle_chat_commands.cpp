#include "src/hud/table/battle_chat_commands.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"

KR_DERIVED_COMPONENT(BattleChatCommands, InterfaceModuleBase);

namespace {

engine::Ref<BattleChatCommands> g_instance;

}  // namespace

BattleChatCommands* BattleChatCommands::Instance() { return g_instance.Get(); }

bool BattleChatCommands::OnScreen() {
    const BattleChatCommands* panel = g_instance.Get();
    return panel != nullptr && panel->IsActive();
}

void BattleChatCommands::AfterStateChange() {
    EventInfo_B visibility(IsActive());
    Dispatcher::SendLocalEvent(EventId::OnBattleChatCommandsChangeVisibility, &visibility);
}

void BattleChatCommands::Awake() {
    g_instance = this;
    InterfaceModuleBase::Awake();
}

void BattleChatCommands::OnDestroy() {
    InterfaceModuleBase::OnDestroy();
    if (g_instance.Get() == this) g_instance = nullptr;
}
