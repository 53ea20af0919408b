// The garage part of `ProfileInfo`: the owned vehicles with their upgrade state, the consumables
// held, and the installed vehicle's records. `ProfileInfo` derives from it, so callers write
// `ProfileInfo::vehicleUpgrades`. Static; main thread (a pool task building a bot only reads it).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

class VehicleInfo;
class VehicleUpgrades;
class ConsumableProfileData;
class UserVehicle;

class ProfileGarage {
public:
    using VehicleUpgradesMap = std::map<std::int32_t, std::shared_ptr<VehicleUpgrades>>;

    // Vehicle id to its state; a vehicle is owned exactly when it is a key. Null before the
    // profile is loaded.
    inline static std::unique_ptr<VehicleUpgradesMap> vehicleUpgrades;
    // Consumable id to the player's holding.
    inline static std::map<std::int32_t, std::shared_ptr<ConsumableProfileData>> consumableInventory;

    // The installed vehicle with its computed parameters; null until a vehicle is installed with
    // the catalogue loaded.
    inline static std::shared_ptr<UserVehicle> InstalledUserVehicle;

    // The installed vehicle's catalogue record, or null.
    static std::shared_ptr<VehicleInfo> InstalledVehicleInfo();
    // The installed vehicle's state, or null when it is not owned.
    static std::shared_ptr<VehicleUpgrades> InstalledVehicleUpgrades();
    // The inventory holds the id with a count above 0.
    static bool HaveConsumable(std::int32_t id);
};
