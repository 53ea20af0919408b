/*
 * Computes a vehicle's battle parameters by adding module gains and camouflage and decal effects
 * to a copy of the catalogue's base values. `GetRealParameters` does this for the installed parts,
 * and the constructor stores its result in `parameters`. The two preview methods start from the
 * same computation, leave out or take back one part and add another, and return a new map without
 * touching the stored one.
 */
#include "src/data/user_vehicle.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/data/game_catalogues.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/module_data.h"
#include "src/data/records/pattern_data.h"

namespace {

// The order in which modules are applied.
constexpr ModuleType kApplyOrder[] = {ModuleType::Armor, ModuleType::Cannon, ModuleType::Engine, ModuleType::Reloader,
                                      ModuleType::Tracks};

}  // namespace

UserVehicle::UserVehicle(std::int32_t id, std::shared_ptr<VehicleUpgrades> upgrades) : id(id) {
    if (!upgrades) {
        if (const auto info = Info()) {
            upgrades = std::make_shared<VehicleUpgrades>(*info, std::nullopt, ModuleType::None, 0.0, 0, 0);
        } else {
            // With no catalogue record the fresh upgrades are built from the id alone, so
            // `upgrades` is set even for an unknown vehicle.
            upgrades = std::make_shared<VehicleUpgrades>(id, 0, std::nullopt, ModuleType::None, 0.0, 0, 0);
        }
    }
    this->upgrades = std::move(upgrades);
    // Must follow the assignment of `upgrades`, since the module levels and the installed kit ids
    // are read from it.
    parameters = GetRealParameters(false, false, false);
}

std::shared_ptr<VehicleInfo> UserVehicle::Info() const {
    return GameCatalogues::Find(GameCatalogues::vehicleInfos, id);
}

float UserVehicle::Stored(VehicleParameter parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0.0f : found->second;
}

// For example, base armor 100 with a module gain of 20, a camouflage gain of 0.1 and a decal gain
// of 0.05 gives 100 + 20 + 10 + 5 = 135. An unknown vehicle gives an empty map, which `Stored`
// then reads as 0 for each parameter.
UserVehicle::Parameters UserVehicle::GetRealParameters(bool ignoreCamo, bool ignoreDecal, bool ignoreModule) const {
    const auto info = Info();
    if (!info) {
        engine::Debug::LogError(fmt::format("No vehicle record for parameters: {0}", id));
        return {};
    }
    Parameters result = info->baseParams;
    if (!ignoreModule) {
        for (const ModuleType type : kApplyOrder) ApplyModule(result, type, GetModuleLevel(type), true);
    }
    ApplyInstalled(result, ignoreCamo, ignoreDecal);
    return result;
}

void UserVehicle::ApplyInstalled(Parameters& result, bool ignoreCamo, bool ignoreDecal) const {
    if (!upgrades) return;
    if (!ignoreCamo) {
        if (const auto pattern = GameCatalogues::Find(GameCatalogues::patternInfos, upgrades->CamouflageId()))
            ApplyBodykitEffect(result, *pattern);
    }
    if (!ignoreDecal) {
        if (const auto decal = GameCatalogues::Find(GameCatalogues::decalInfos, upgrades->DecalId()))
            ApplyBodykitEffect(result, *decal);
    }
}

void UserVehicle::ApplyModule(Parameters& result, ModuleType type, std::int32_t level, bool positive) const {
    // Level 0 means the module has not been upgraded and adds nothing; the check also keeps `level
    // - 1` below from going negative.
    if (level < 1) return;
    const auto info = Info();
    const auto module = GameCatalogues::Find(GameCatalogues::moduleInfos, type);
    if (!info || !module) return;
    const auto steps = info->moduleUpgrades.find(type);
    if (steps == info->moduleUpgrades.end() || steps->second.empty()) return;
    const auto count = static_cast<std::int32_t>(steps->second.size());
    if (count < level) {
        engine::Debug::LogError(fmt::format("{0} moduleUpgrades[{1}].Count {2} is less than {3}", info->vehicleName,
                                            EnumNames::Name(type), count, level));
        level = count;
    }
    // A step holds the whole gain of its level, not the increase over the level before. With
    // primary gains 10, 25 and 45, level 2 adds 25 alone, and level 5 is cut to 3 and adds 45.
    const VehicleInfo::ModuleUpgrade& step = steps->second[static_cast<std::size_t>(level - 1)];
    const float sign = positive ? 1.0f : -1.0f;
    if (module->primaryParameter != VehicleParameter::None) result[module->primaryParameter] += sign * step.primaryGain;
    if (module->secondaryParameter != VehicleParameter::None)
        result[module->secondaryParameter] += sign * step.secondaryGain;
}

void UserVehicle::ApplyBodykitEffect(Parameters& result, const BodykitData& bodykit) const {
    const auto info = Info();
    if (!info) return;
    for (const auto& [parameter, gain] : bodykit.parameters) {
        const auto base = info->baseParams.find(parameter);
        // The fraction is taken of the catalogue's base, not of the running total, so modules
        // don't enlarge a kit's effect and two kits don't compound. A parameter without a base
        // value gains 0.
        result[parameter] += gain * (base == info->baseParams.end() ? 0.0f : base->second);
    }
}

UserVehicle::Parameters UserVehicle::GetParameters(ModuleType type, std::int32_t level) const {
    Parameters result = GetRealParameters(true, true, false);
    // Takes the installed level's gain back before adding the previewed one. With base 100 and
    // gains 10, 25 and 45, going from level 1 to 3 gives 100 + 10 - 10 + 45 = 145.
    ApplyModule(result, type, GetModuleLevel(type), false);
    ApplyModule(result, type, level, true);
    return result;
}

UserVehicle::Parameters UserVehicle::GetParametersWithBodykit(std::int32_t itemId, ShopItemType itemType) const {
    // Only the kind being previewed is left out, so a camouflage preview keeps the installed decal
    // and the other way round. An item id missing from the catalogue shows the vehicle without
    // that kind of kit.
    Parameters result = GetRealParameters(itemType == ShopItemType::Pattern, itemType == ShopItemType::Decal, false);
    if (itemType == ShopItemType::Pattern) {
        if (const auto pattern = GameCatalogues::Find(GameCatalogues::patternInfos, itemId))
            ApplyBodykitEffect(result, *pattern);
    } else if (itemType == ShopItemType::Decal) {
        if (const auto decal = GameCatalogues::Find(GameCatalogues::decalInfos, itemId))
            ApplyBodykitEffect(result, *decal);
    }
    return result;
}
