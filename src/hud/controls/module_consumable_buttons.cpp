/*
 * Binds one layout's consumable and super-weapon buttons to inventory slots once the main vehicle
 * appears. Awake either turns the object off or subscribes to the two battle events and shows the
 * objects of one layout. The appearance handler picks that layout's lists, trims them to the
 * configured capacities and passes them to the helpers as spans over the component's own vectors.
 * SwitchOff has to run before Bind, because Bind reads each button's active flag to decide whether
 * to initialise it.
 */
#include "src/hud/controls/module_consumable_buttons.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/engine/component_registry.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/super_weapons_inventory.h"
#include "src/hud/controls/battle_consumable_button.h"
#include "src/hud/shell/battle_gui.h"
#include "src/vehicles/base/inventory_panels.h"

KR_DERIVED_COMPONENT(Module_ConsumableButtons, InterfaceModuleBase, KR_FIELD(buttonsForTouchInterface),
                     KR_FIELD(buttonsForPCInterface), KR_FIELD(superWeaponsButtonsForTouchInterface),
                     KR_FIELD(superWeaponsButtonsForPCInterface), KR_FIELD(objectsForTouchInterface),
                     KR_FIELD(objectsForPCInterface));

namespace {

void ModuleConsumableButtonsSetActivity(const Module_ConsumableButtons::Objects& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

// The consumables taken into the battle: the carried counts of the consumable slots' ids.
bool HasBattleConsumables(std::span<const std::int32_t> slotIds) {
    // An entry counts only with a positive amount and an id found in a slot. With slots {5, 7} and
    // carried {5: 0, 9: 2} the result is false: 5 has run out and 9 sits in no slot.
    const auto& carried = BattleState::battleInventory;
    return std::any_of(carried.begin(), carried.end(), [&](const auto& entry) {
        return entry.second > 0 && std::find(slotIds.begin(), slotIds.end(), entry.first) != slotIds.end();
    });
}

// The first `count` buttons; a shorter list is taken whole.
std::span<const engine::Ref<BattleConsumableButton>> First(const Module_ConsumableButtons::ButtonList& buttons,
                                                           std::int32_t count) {
    // A negative count is raised to 0 before the cast, since -1 as size_t would be huge and select
    // the whole list. The min keeps first() within the span: four buttons give four for a capacity
    // of 6 and two for a capacity of 2.
    return std::span(buttons).first(std::min(buttons.size(), static_cast<std::size_t>(std::max(count, 0))));
}

void SwitchOff(std::span<const engine::Ref<BattleConsumableButton>> buttons) {
    for (const auto& button : buttons) {
        if (button) button->gameObject()->SetActive(false);
    }
}

void Bind(std::span<const engine::Ref<BattleConsumableButton>> buttons, std::span<const std::int32_t> ids,
          std::int32_t firstSlot) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        BattleConsumableButton* button = buttons[i].Get();
        // A skipped button still uses up its index, so the buttons after it keep their own ids and
        // slot numbers.
        if (button == nullptr || !button->gameObject()->activeSelf()) continue;
        // A button beyond the end of the ids gets -1. With firstSlot 4, the button at index 1 is
        // bound to slot 5.
        button->Init(i < ids.size() ? ids[i] : -1, firstSlot + static_cast<std::int32_t>(i));
    }
}

}  // namespace

const Module_ConsumableButtons::ButtonList& Module_ConsumableButtons::Buttons() const {
    return BattleGUI::IsTargetPlatformForShowingJoysticks() ? buttonsForTouchInterface : buttonsForPCInterface;
}

const Module_ConsumableButtons::ButtonList& Module_ConsumableButtons::SuperWeaponsButtons() const {
    return BattleGUI::IsTargetPlatformForShowingJoysticks() ? superWeaponsButtonsForTouchInterface
                                                            : superWeaponsButtonsForPCInterface;
}

void Module_ConsumableButtons::Awake() {
    // This exit comes before the base Awake and the subscriptions, and leaves `subscribed` false
    // so that OnDestroy undoes nothing.
    if (!GameData::isConsumableEnabled) {
        gameObject()->SetActive(false);
        return;
    }
    InterfaceModuleBase::Awake();
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &Module_ConsumableButtons::OnMainTankAppeared}, 3);
    Dispatcher::Subscribe(EventId::BattleEnd, {this, &Module_ConsumableButtons::OnBattleEnd}, 3);
    subscribed = true;
    const bool touch = BattleGUI::IsTargetPlatformForShowingJoysticks();
    ModuleConsumableButtonsSetActivity(objectsForTouchInterface, touch);
    ModuleConsumableButtonsSetActivity(objectsForPCInterface, !touch);
}

void Module_ConsumableButtons::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) {
    // Until the battle tutorial is completed, games other than Vyndral leave here with nothing
    // shown or bound.
    if (!ProfileInfo::IsBattleTutorialCompleted() && !GameData::IsGame(Game::Vyndral)) return;
    const InventoryPanels& panels = UpwardLink<InventoryPanels>::Get();
    const auto buttons = First(Buttons(), GameData::consumablesInventoryCapacity);
    const auto superWeapons = First(SuperWeaponsButtons(), GameData::consumablesSuperWeaponInventoryCapacity);
    if (!HasBattleConsumables(panels.ConsumableIds())) SwitchOff(buttons);
    // Unlike the consumables, super weapons are tested by the whole inventory being empty, not by
    // the ids in the slots.
    if (!superWeapons.empty() && SuperWeaponsInventory::GetSuperWeaponsInventoryDic().empty()) SwitchOff(superWeapons);
    SetActive(true);
    Bind(buttons, panels.ConsumableIds(), 0);
    // Super-weapon slots are numbered after the consumable capacity, not after the number of
    // consumable buttons: with a capacity of 4 the first one is slot 4, even if the layout has
    // only three consumable buttons.
    Bind(superWeapons, panels.SuperWeaponIds(), GameData::consumablesInventoryCapacity);
}

void Module_ConsumableButtons::OnBattleEnd(EventId /*id*/, EventInfo* /*info*/) { SetActive(false); }

void Module_ConsumableButtons::OnDestroy() {
    if (!subscribed) return;
    InterfaceModuleBase::OnDestroy();
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &Module_ConsumableButtons::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::BattleEnd, {this, &Module_ConsumableButtons::OnBattleEnd});
}
