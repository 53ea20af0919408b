/*
 * Keeps the garage state of one vehicle and converts it to and from JSON. Reading goes from
 * FromDictionary through ParseModules into the constructor and Init, after which the owned items
 * are added; ToDictionary writes the same keys back. Questions about the delivery are answered
 * from the awaited module and from the ready time minus the game clock, so the answers change with
 * time though no field does. The installed ids are stored as given and checked against the owned
 * maps when they are read. Highest levels, delivery times and camouflage records come from the
 * shared catalogues.
 */
#include "src/data/records/vehicle_upgrades.h"

#include <cmath>

#include "platform/engine/debug.h"
#include "src/core/clock.h"
#include "src/core/json_convert.h"
#include "src/core/json_prefs.h"
#include "src/data/game_catalogues.h"
#include "src/data/game_data.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/record_enum_rules.h"
#include "src/data/records/vehicle_info.h"

VehicleUpgrades::VehicleUpgrades(const VehicleInfo& info, std::optional<LevelMap> levels, ModuleType awaitedModule,
                                 double moduleReadyTime, std::int32_t camouflageId, std::int32_t decalId)
    : VehicleUpgrades(info.Id(), 0, std::move(levels), awaitedModule, moduleReadyTime, camouflageId, decalId) {}

VehicleUpgrades::VehicleUpgrades(std::int32_t vehicleId, std::int32_t battlesCount, std::optional<LevelMap> levels,
                                 ModuleType awaitedModule, double moduleReadyTime, std::int32_t camouflageId,
                                 std::int32_t decalId)
    : vehicleId(vehicleId),
      battlesCount(battlesCount),
      awaitedModule(awaitedModule),
      moduleReadyTime(moduleReadyTime),
      camouflageId(camouflageId),
      decalId(decalId) {
    Init(std::move(levels));
}

// Zeros are filled in only when there is no map at all. A given map is taken as it is, even if it
// is empty or lacks some kinds.
void VehicleUpgrades::Init(std::optional<LevelMap> levels) {
    if (levels) {
        moduleLevels = std::move(*levels);
        return;
    }
    for (const ModuleType type : kModuleTypes) moduleLevels[type] = 0;
}

std::shared_ptr<VehicleUpgrades> VehicleUpgrades::GetFullModuleUpgrades(std::int32_t vehicleId) {
    const auto info = GameCatalogues::Find(GameCatalogues::vehicleInfos, vehicleId);
    if (!info) {
        engine::Debug::LogError("No vehicle record for full module upgrades: " + std::to_string(vehicleId));
        return nullptr;
    }
    // The record's map of highest levels is copied into the new state, so later level changes do
    // not reach the catalogue.
    return std::make_shared<VehicleUpgrades>(*info, info->moduleUpgradesMaxLevel, ModuleType::None, 0.0, 0, 0);
}

Json VehicleUpgrades::ToDictionary() const {
    Json camouflages = Json::array();
    // The arrays carry no map keys; reading takes the key from each item's own id. Pointers are
    // followed without a check, so the owned maps must not hold null.
    for (const auto& [id, item] : ownedCamouflages) camouflages.push_back(item->ToDictionary());
    Json decals = Json::array();
    for (const auto& [id, item] : ownedDecals) decals.push_back(item->ToDictionary());
    Json levels = Json::object();
    for (const auto& [type, level] : moduleLevels) levels[EnumNames::Name(type)] = level;

    Json dict = Json::object();
    dict["tankId"] = vehicleId;
    dict["awaitedModule"] = EnumNames::Name(awaitedModule);
    dict["moduleReadyTime"] = moduleReadyTime;
    // The accessor is used instead of the field, so an installed id of 5 with no owned item 5 goes
    // out as 0.
    dict["camouflageId"] = CamouflageId();
    dict["decalId"] = DecalId();
    dict["battlesCount"] = battlesCount;
    dict["ownedCamouflages"] = std::move(camouflages);
    dict["ownedDecals"] = std::move(decals);
    dict["moduleLevels"] = std::move(levels);
    return dict;
}

std::shared_ptr<VehicleUpgrades> VehicleUpgrades::FromDictionary(const Json* dict) {
    const JsonPrefs prefs(dict);
    const Json* levels = prefs.ValueObjectDict("moduleLevels", nullptr);
    // Stands in for missing levels, so the parsed map comes out empty, not absent, and Init does
    // not fill in zeros. GetModuleLevel still answers 0 for the kinds it lacks.
    const Json empty = Json::object();
    auto upgrades = std::make_shared<VehicleUpgrades>(
        prefs.ValueInt("tankId", 0), prefs.ValueInt("battlesCount", 0), ParseModules(levels ? levels : &empty),
        RecordEnumRules::NameExactOrNumber(prefs.ValueString("awaitedModule", "None"), ModuleType::None),
        prefs.ValueDouble("moduleReadyTime", 0.0), prefs.ValueInt("camouflageId", 0), prefs.ValueInt("decalId", 0));
    for (const Json& element : prefs.ValueObjectList("ownedCamouflages")) {
        auto item = PurchasedPattern::FromDictionary(&element);
        // The move is only a cast until the assignment runs, so the id is read while the item
        // still holds its object. Of two entries with the same id, the later one stays.
        upgrades->ownedCamouflages[item->id] = std::move(item);
    }
    for (const Json& element : prefs.ValueObjectList("ownedDecals")) {
        auto item = PurchasedDecal::FromDictionary(&element);
        upgrades->ownedDecals[item->id] = std::move(item);
    }
    return upgrades;
}

std::optional<VehicleUpgrades::LevelMap> VehicleUpgrades::ParseModules(const Json* dict) {
    if (!JsonPrefs::IsDict(dict)) return std::nullopt;
    LevelMap levels;
    for (const auto& [key, value] : dict->items()) {
        ModuleType type = ModuleType::None;
        const bool named = HelpTools::TryParseToEnum(key, type, ModuleType::None, false, true);
        const auto level = JsonConvert::ToInteger<std::int32_t>(value);
        // One unreadable entry costs only itself; the remaining levels are still read.
        if (!named || !level) {
            engine::Debug::LogWarning("Can't parse module level: " + key + " - " +
                                      JsonConvert::ToText(value).value_or(value.dump()));
            continue;
        }
        // Keys match in any case, so two keys that differ only in case set the same module, and
        // the one visited last wins.
        levels[type] = *level;
    }
    return levels;
}

std::int32_t VehicleUpgrades::GetModuleLevel(ModuleType type) const {
    // Answered before the lookup, so a level stored under None would have no effect.
    if (type == ModuleType::None) return 0;
    const auto found = moduleLevels.find(type);
    return found == moduleLevels.end() ? 0 : found->second;
}

bool VehicleUpgrades::IsModuleUpgradedMaximally(ModuleType type) const {
    const auto info = GameCatalogues::Find(GameCatalogues::vehicleInfos, vehicleId);
    // A vehicle without a record counts as fully upgraded, so no upgrade is offered for it.
    if (!info) return true;
    const auto found = info->moduleUpgradesMaxLevel.find(type);
    // A kind missing from the record has a highest level of 0, which level 0 already meets. With a
    // highest level of 3, level 2 gives false and level 3 gives true.
    return GetModuleLevel(type) >= (found == info->moduleUpgradesMaxLevel.end() ? 0 : found->second);
}

bool VehicleUpgrades::IsAnyModuleCanBePurchasedOrDelivered() const {
    // Looks only at kinds present in the map, so an empty map gives false. A pending delivery
    // plays no part.
    for (const auto& [type, level] : moduleLevels) {
        if (!IsModuleUpgradedMaximally(type)) return true;
    }
    return false;
}

float VehicleUpgrades::ModuleDeliveryRemainingTimeInSecondsFloat() const {
    // The subtraction must come before the narrowing. Present-day clock values lie above 2^30,
    // where neighbouring floats are 128 seconds apart, while the difference is small enough to
    // keep its fractions.
    return static_cast<float>(moduleReadyTime - GameData::CurrentTimeStamp());
}

std::int32_t VehicleUpgrades::ModuleDeliveryRemainingTimeInSecondsCeilingInt() const {
    // Rounding up keeps a running delivery at 1 or more: 0.2 seconds left gives 1, and 0 appears
    // only when the time is up.
    return static_cast<std::int32_t>(std::ceil(ModuleDeliveryRemainingTimeInSecondsFloat()));
}

bool VehicleUpgrades::IsWaitingForAnyModule() const {
    // Once the ready time is reached this turns false, even though awaitedModule still names the
    // module.
    return awaitedModule != ModuleType::None && ModuleDeliveryRemainingTimeInSecondsFloat() > 0.0f;
}

bool VehicleUpgrades::IsWaitingForNeededModule(ModuleType type) const {
    return type == awaitedModule && ModuleDeliveryRemainingTimeInSecondsFloat() > 0.0f;
}

std::int32_t VehicleUpgrades::AwaitedModuleLevel() const {
    return awaitedModule == ModuleType::None ? 0 : GetModuleLevel(awaitedModule);
}

float VehicleUpgrades::AwaitedModuleDeliveryProgress() const {
    const auto& times = GameCatalogues::moduleInventionTimes;
    const auto level = static_cast<std::size_t>(AwaitedModuleLevel());
    // The times are indexed by the level the module has now, before the delivery raises it. A
    // negative level becomes a huge index in the cast and ends here too.
    if (level >= times.size()) return 0.0f;
    // The seconds become minutes to match the table. With 150 seconds left and an entry of 10, the
    // result is 2.5 / 10 = 0.25; it falls towards 0 and is negative after the ready time.
    return ModuleDeliveryRemainingTimeInSecondsFloat() / 60.0f / times[level];
}

std::int64_t VehicleUpgrades::ModuleReadyTimeCeiling() const {
    // Without this test, an unset time would return the bare offset, which looks like a real date.
    // The tolerance avoids an exact comparison of doubles.
    if (std::abs(moduleReadyTime) < 1e-6) return 0;
    return static_cast<std::int64_t>(
        std::ceil(moduleReadyTime + static_cast<double>(GameData::TIME_BUGFIX_1970_SECONDS)));
}

std::string VehicleUpgrades::GetRemainingTimeString() const {
    if (!IsWaitingForAnyModule()) return {};
    return Clock::GetTimerString(ModuleDeliveryRemainingTimeInSecondsCeilingInt(), false);
}

ProfileInfo::Price VehicleUpgrades::GetQuickDeliveryPrice() const {
    // The price is asked for in minutes, so 90 seconds left is passed as 1.5. Nothing here checks
    // that a delivery is still running.
    return ProfileInfo::Price::Gold(GameData::GetQuickDeliveryPrice(ModuleDeliveryRemainingTimeInSecondsFloat() / 60.0f));
}

// Tests presence in the map, not expiry. The field keeps its id, so the camouflage shows as
// installed again if that id is added later.
std::int32_t VehicleUpgrades::CamouflageId() const { return ownedCamouflages.contains(camouflageId) ? camouflageId : 0; }

std::int32_t VehicleUpgrades::DecalId() const { return ownedDecals.contains(decalId) ? decalId : 0; }

std::shared_ptr<PurchasedPattern> VehicleUpgrades::GetPurchasedBodykit(ShopItemType type, std::int32_t id) const {
    // The kinds are compared as whole values, not as flags, so a combination such as All matches
    // neither branch and gives null.
    if (type == ShopItemType::Decal) {
        const auto found = ownedDecals.find(id);
        return found == ownedDecals.end() ? nullptr : found->second;
    }
    if (type == ShopItemType::Pattern) {
        const auto found = ownedCamouflages.find(id);
        return found == ownedCamouflages.end() ? nullptr : found->second;
    }
    return nullptr;
}

void VehicleUpgrades::SetCamouflageById(std::int32_t id) {
    // Set before the checks, so 0 or a negative id removes the camouflage. An id without a record
    // stays in the field, but CamouflageId() reports 0 for it because it is not owned.
    camouflageId = id;
    // An owned camouflage is left as it is, so installing it again does not replace the purchase
    // or its expiry.
    if (id <= 0 || ownedCamouflages.contains(id)) return;
    const auto pattern = GameCatalogues::Find(GameCatalogues::patternInfos, id);
    if (!pattern) {
        engine::Debug::LogError("No camouflage record to install: " + std::to_string(id));
        return;
    }
    ownedCamouflages[id] = pattern->ToPurchased();
}
