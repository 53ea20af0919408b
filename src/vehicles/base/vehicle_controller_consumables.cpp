// The consumables and the super weapon a vehicle carries, one battle slot per consumable id, used by
// id or by the slot of the battle interface's inventory panels.
#include <algorithm>

#include <fmt/format.h>

#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/vehicles/base/inventory_panels.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

// Builds the battle consumables a vehicle carries and uses them by id or by panel slot.
// InitConsumables fills the list from the inventory, skipping ids without a catalogue entry. The
// other methods find entries through GetConsumable, and actual use is left to the weapon services,
// whose answer is returned.
void VehicleController::InitConsumables(const std::vector<std::pair<std::int32_t, std::int32_t>>& inventory) {
    for (const auto& [consumableId, count] : inventory) {
        std::shared_ptr<const ConsumableInfo> info = ConsumableInfo::GetInfo(consumableId);
        if (info == nullptr) {
            Log(fmt::format("consumable {0} is not in the catalogue, skipped", consumableId));
            continue;
        }
        // A repeated id keeps the consumable made first, so GetConsumable has one match per id.
        if (GetConsumable(consumableId) != nullptr) continue;
        consumables.emplace_back(consumableId,
                                 UpwardLink<VehicleWeaponServices>::Get().MakeConsumable(*this, std::move(info)));
    }
}

// A linear search by id. The list keeps ownership of the object returned, and null means the
// vehicle does not carry it.
BattleConsumable* VehicleController::GetConsumable(std::int32_t consumableId) const {
    const auto found = std::ranges::find(consumables, consumableId, &decltype(consumables)::value_type::first);
    return found == consumables.end() ? nullptr : found->second.get();
}

// Null both when no super weapon is set and when the one set was not put into the list by
// InitConsumables.
BattleConsumable* VehicleController::SuperWeaponBC() const {
    return SuperWeaponInfo != nullptr ? GetConsumable(SuperWeaponInfo->id) : nullptr;
}

// False covers a consumable that is not carried as well as a use the services refuse. Unlike use
// by slot, this does not touch inactivityTime.
bool VehicleController::UseConsumable(std::int32_t consumableId) {
    BattleConsumable* consumable = GetConsumable(consumableId);
    return consumable != nullptr && UpwardLink<VehicleWeaponServices>::Get().Use(*consumable);
}

namespace {

// The consumable of panel slot `index`, or null for a slot outside the list or an id not carried.
BattleConsumable* AtSlot(const VehicleController& vehicle, std::span<const std::int32_t> slots, std::int32_t index) {
    // The sign is checked before the cast to an unsigned type. With three slots, 0 to 2 are valid,
    // while -1 and 3 give null.
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) return nullptr;
    return vehicle.GetConsumable(slots[static_cast<std::size_t>(index)]);
}

}  // namespace

bool VehicleController::UseConsumableByIndex(std::int32_t index) {
    BattleConsumable* consumable = AtSlot(*this, UpwardLink<InventoryPanels>::Get().ConsumableIds(), index);
    if (consumable == nullptr) return false;
    // The timer restarts for a filled slot even if Use then refuses; an empty slot returns earlier
    // and leaves it running.
    if (GameData::IsGame(Game::Vyndral)) inactivityTime = 0.0f;
    return UpwardLink<VehicleWeaponServices>::Get().Use(*consumable);
}

bool VehicleController::UseSuperWeaponByIndex(std::int32_t index) {
    // Same steps as UseConsumableByIndex, but the index counts within the super weapon panel, so
    // index 0 there is a different slot.
    BattleConsumable* consumable = AtSlot(*this, UpwardLink<InventoryPanels>::Get().SuperWeaponIds(), index);
    if (consumable == nullptr) return false;
    if (GameData::IsGame(Game::Vyndral)) inactivityTime = 0.0f;
    return UpwardLink<VehicleWeaponServices>::Get().Use(*consumable);
}
