// `VehicleUpgrades`: the state of one vehicle in the player's garage: module levels, the module
// being delivered and when it arrives, the camouflages and decals bought for it with their
// expiry, which of them is installed, and the battles fought. The profile owns one per owned
// vehicle (shared with `UserVehicle`); it travels as JSON in the profile and the battle start.
// Main thread, or a pool task that only reads it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/json_fwd.h"
#include "src/data/price.h"
#include "src/data/purchased_pattern.h"
#include "src/data/records/module_type.h"
#include "src/data/records/shop_item_type.h"

class VehicleInfo;

class VehicleUpgrades {
public:
    using LevelMap = std::map<ModuleType, std::int32_t>;

    // A state of `info`'s vehicle with no battles; no levels means every module at 0.
    VehicleUpgrades(const VehicleInfo& info, std::optional<LevelMap> levels, ModuleType awaitedModule,
                    double moduleReadyTime, std::int32_t camouflageId, std::int32_t decalId);
    VehicleUpgrades(std::int32_t vehicleId, std::int32_t battlesCount, std::optional<LevelMap> levels,
                    ModuleType awaitedModule, double moduleReadyTime, std::int32_t camouflageId, std::int32_t decalId);

    // Every module at the record's highest level, nothing awaited, nothing installed; null when the
    // catalogue has no such vehicle.
    static std::shared_ptr<VehicleUpgrades> GetFullModuleUpgrades(std::int32_t vehicleId);

    // "tankId", "awaitedModule", "moduleReadyTime", "camouflageId", "decalId", "battlesCount",
    // "ownedCamouflages", "ownedDecals", "moduleLevels"; installed items not owned are written as 0.
    Json ToDictionary() const;
    // Null or missing keys give the defaults; never fails.
    static std::shared_ptr<VehicleUpgrades> FromDictionary(const Json* dict);
    // No object gives no map; entries whose key or level does not read are skipped with a warning.
    static std::optional<LevelMap> ParseModules(const Json* dict);

    // ---- module levels and delivery ----
    const LevelMap& ModuleLevels() const { return moduleLevels; }
    LevelMap& ModuleLevels() { return moduleLevels; }
    // 0 for None and for a kind the map lacks.
    std::int32_t GetModuleLevel(ModuleType type) const;
    bool IsModuleUpgradedMaximally(ModuleType type) const;
    bool IsAnyModuleCanBePurchasedOrDelivered() const;
    // Negative once the ready time has passed.
    float ModuleDeliveryRemainingTimeInSecondsFloat() const;
    std::int32_t ModuleDeliveryRemainingTimeInSecondsCeilingInt() const;
    bool IsWaitingForAnyModule() const;
    bool IsWaitingForNeededModule(ModuleType type) const;
    std::int32_t AwaitedModuleLevel() const;
    // The share of the delivery still to run.
    float AwaitedModuleDeliveryProgress() const;
    // The ready time as Unix seconds, rounded up; 0 when none is set.
    std::int64_t ModuleReadyTimeCeiling() const;
    std::string GetRemainingTimeString() const;
    // Gold that finishes the pending delivery now; asked while it is still running.
    ProfileInfo::Price GetQuickDeliveryPrice() const;

    // ---- camouflages and decals ----
    using PatternMap = std::map<std::int32_t, std::shared_ptr<PurchasedPattern>>;
    using DecalMap = std::map<std::int32_t, std::shared_ptr<PurchasedDecal>>;
    PatternMap& OwnedCamouflages() { return ownedCamouflages; }
    const PatternMap& OwnedCamouflages() const { return ownedCamouflages; }
    DecalMap& OwnedDecals() { return ownedDecals; }
    const DecalMap& OwnedDecals() const { return ownedDecals; }
    // The installed ids, 0 unless owned.
    std::int32_t CamouflageId() const;
    std::int32_t DecalId() const;
    // The owned camouflage (Pattern) or decal (Decal) of `id`, else null.
    std::shared_ptr<PurchasedPattern> GetPurchasedBodykit(ShopItemType type, std::int32_t id) const;
    // Installs `id`; a camouflage not yet owned is bought now for the catalogue's lifetime.
    void SetCamouflageById(std::int32_t id);

    std::int32_t vehicleId = 0;
    std::int32_t battlesCount = 0;
    ModuleType awaitedModule = ModuleType::None;
    // Game clock (seconds since 1971); 0 when none.
    double moduleReadyTime = 0.0;

private:
    void Init(std::optional<LevelMap> levels);

    std::int32_t camouflageId = 0;
    std::int32_t decalId = 0;
    PatternMap ownedCamouflages;
    DecalMap ownedDecals;
    LevelMap moduleLevels;
};
