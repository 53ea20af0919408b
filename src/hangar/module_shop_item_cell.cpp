/*
 * Draws one upgrade button from two sources: the catalogue record of its type and the upgrade
 * state of the installed vehicle. The subscribed events and a resume from pause all end in
 * `UpdateElements`, which reads both sources afresh and ignores the event's payload. Nothing is
 * cached in the cell, so the profile must already hold the new state when an event arrives.
 */
#include "src/hangar/module_shop_item_cell.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/toggle_button.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"
#include "src/data/game_catalogues.h"
#include "src/data/profile_info.h"
#include "src/data/records/module_data.h"
#include "src/data/records/vehicle_upgrades.h"

KR_COMPONENT(ModuleShopItemCell, KR_FIELD(toggle), KR_FIELD(moduleType), KR_FIELD(sprUpgradeArrow), KR_FIELD(lblLevel),
             KR_FIELD(changeUpgradeSpriteColorInsteadOfChangingSprite), KR_FIELD(moduleIndicatorColor),
             KR_FIELD(awaitedModuleIndicatorColor));

namespace {

// One list drives both subscribing and unsubscribing, so an event added here is also released in
// `OnDestroy`.
constexpr EventId kModuleShopItemCellRedrawnOn[] = {EventId::VehiclesUpgradesReceived, EventId::VehicleInstalled, EventId::ModuleReceived};

}  // namespace

// The shared pointer is not handed on, so the result is usable only while the catalogue itself
// keeps the record.
EntityData* ModuleShopItemCell::Data() const { return GameCatalogues::Find(GameCatalogues::moduleInfos, moduleType).get(); }

std::int32_t ModuleShopItemCell::Level() const {
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    return upgrades ? upgrades->GetModuleLevel(moduleType) : 0;
}

void ModuleShopItemCell::Awake() {
    for (const EventId id : kModuleShopItemCellRedrawnOn) {
        Dispatcher::Subscribe(id, {this, &ModuleShopItemCell::OnUpgradesChanged}, Dispatcher::NORMAL_PRIORITY);
    }
}

void ModuleShopItemCell::OnDestroy() {
    for (const EventId id : kModuleShopItemCellRedrawnOn) Dispatcher::Unsubscribe(id, {this, &ModuleShopItemCell::OnUpgradesChanged});
}

void ModuleShopItemCell::OnApplicationPause(bool paused) {
    if (!paused) UpdateElements();
}

void ModuleShopItemCell::OnUpgradesChanged(EventId, EventInfo*) { UpdateElements(); }

void ModuleShopItemCell::UpdateElements() {
    const auto* record = dynamic_cast<const ModuleData*>(Data());
    // A hidden cell keeps its old texts and needs another call once it is shown.
    if (record == nullptr || !gameObject()->activeInHierarchy()) return;
    if (ui::TextMesh* label = lblLevel.Get()) label->SetText(std::to_string(Level()));
    ui::BaseSprite* arrow = sprUpgradeArrow.Get();
    if (arrow == nullptr) return;
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    // The awaited module keeps its arrow even when its type already counts as fully upgraded.
    // Without upgrade state both flags are false and the arrow hides.
    const bool awaited = upgrades && upgrades->awaitedModule == record->type;
    const bool shown = awaited || (upgrades && !upgrades->IsModuleUpgradedMaximally(record->type));
    arrow->gameObject()->SetActive(shown);
    if (!shown) return;
    if (changeUpgradeSpriteColorInsteadOfChangingSprite) {
        arrow->SetColor(awaited ? awaitedModuleIndicatorColor : moduleIndicatorColor);
    } else {
        arrow->SetSprite(awaited ? "strelka red" : "strelka");
    }
}
