/*
 * Looks up the installed vehicle's catalogue record and upgrade state by the id that `ProfileInfo`
 * holds, and tests consumable holdings. The map lookups use `find`, so asking for an unknown id
 * adds no entry, which in `vehicleUpgrades` would count as an owned vehicle.
 */
#include "src/data/profile_garage.h"

#include "src/data/game_catalogues.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"

std::shared_ptr<VehicleInfo> ProfileGarage::InstalledVehicleInfo() {
    return GameCatalogues::Find(GameCatalogues::vehicleInfos, ProfileInfo::InstalledVehicle());
}

std::shared_ptr<VehicleUpgrades> ProfileGarage::InstalledVehicleUpgrades() {
    if (!vehicleUpgrades) return nullptr;
    const auto found = vehicleUpgrades->find(ProfileInfo::InstalledVehicle());
    return found == vehicleUpgrades->end() ? nullptr : found->second;
}

bool ProfileGarage::HaveConsumable(std::int32_t id) {
    const auto found = consumableInventory.find(id);
    return found != consumableInventory.end() && found->second && found->second->count > 0;
}
