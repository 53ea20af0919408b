/*
 * Keeps the panel that woke last as the one `Instance` returns, until that panel is destroyed.
 */
#include "src/hud/super_weapons_inventory_panel.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(SuperWeaponsInventoryPanel, KR_FIELD(inventoryList));

namespace {

SuperWeaponsInventoryPanel* g_instance = nullptr;

}  // namespace

SuperWeaponsInventoryPanel* SuperWeaponsInventoryPanel::Instance() { return g_instance; }

void SuperWeaponsInventoryPanel::Awake() { g_instance = this; }

void SuperWeaponsInventoryPanel::OnDestroy() {
    // A newer panel may already be registered; it must stay.
    if (g_instance == this) g_instance = nullptr;
}
