#include "src/hangar/consumables_inventory_panel.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(ConsumablesInventoryPanel, KR_FIELD(inventoryList));

namespace {

ConsumablesInventoryPanel* g_instance = nullptr;

}  // namespace

ConsumablesInventoryPanel* ConsumablesInventoryPanel::Instance() { return g_instance; }

void ConsumablesInventoryPanel::Awake() { g_instance = this; }

void ConsumablesInventoryPanel::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
