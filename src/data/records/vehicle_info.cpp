/*
 * Builds a vehicle's catalogue record from server JSON and derives from it the asset names, sprite
 * and text keys that other code loads. The constructor does the reading once; the remaining
 * methods compute their answer from the stored fields on each call. Ownership and locking are
 * looked up in the player's profile, so their results change as the profile does. Model template
 * names depend on the running title: some titles get the proper name, the others a legacy name and
 * a logged warning.
 */
#include "src/data/records/vehicle_info.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "platform/engine/ascii.h"
#include "platform/engine/debug.h"
#include "src/data/game_titles.h"
#include "src/data/records/record_enum_rules.h"
#include "src/data/records/vehicle_upgrades.h"

namespace {

// Zundrak, Lokmara, Ugrastan, Vyndral, Polvane and Dolquay.
constexpr auto kProperPrefabNameTitles = static_cast<Game>(63);

// The proper name in the titles that use it; elsewhere the legacy name, with a warning.
template <class Legacy>
std::string ProperOrLegacy(const VehicleInfo& info, std::string_view suffix, std::string_view warning,
                           Legacy legacy) {
    const std::string proper = info.PrefabName() + std::string(suffix);
    // The legacy name comes as a callable, so it is built only after this test fails. That matters
    // because a legacy builder can itself log a warning.
    if (info.UseProperPrefabName()) return proper;
    engine::Debug::LogWarning(std::string(warning) + proper + "'!");
    return legacy();
}

// "cannonUpgrades" and the rest, in the order of kModuleTypes: named once, not per record read.
const std::array<std::string, kModuleTypes.size()>& UpgradesKeys() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Index i here belongs to kModuleTypes[i].
    static const auto keys = [] {
        std::array<std::string, kModuleTypes.size()> names;
        for (std::size_t i = 0; i < kModuleTypes.size(); ++i) {
            names[i] = engine::ToAsciiLower(EnumNames::Name(kModuleTypes[i])) + "Upgrades";
        }
        return names;
    }();
    return keys;
}

}  // namespace

VehicleInfo::VehicleInfo(const JsonPrefs& prefs)
    : EntityData(prefs),
      vehicleName(prefs.ValueString("tankName")),
      vehicleGroup(prefs.ValueInt("tankGroup", 0)),
      isIgnoringCritHits(prefs.ValueInt("ignoringCritHits", 0) > 0),
      tankType(RecordEnumRules::NameAnyCaseSilent(prefs.ValueString("tankType"), TankType::Light)) {
    baseParams = {
        {VehicleParameter::Armor, prefs.ValueFloat("baseArmor", 0.0f)},
        {VehicleParameter::Damage, prefs.ValueFloat("baseDamage", 0.0f)},
        {VehicleParameter::RocketDamage, prefs.ValueFloat("baseRocketDamage", 0.0f)},
        {VehicleParameter::Speed, prefs.ValueFloat("baseSpeed", 0.0f)},
        {VehicleParameter::RoF, prefs.ValueFloat("baseROF", 0.0f)},
        {VehicleParameter::IRCMRoF, prefs.ValueFloat("baseIrcmRof", 0.0f)},
    };
    for (std::size_t i = 0; i < kModuleTypes.size(); ++i) {
        const ModuleType type = kModuleTypes[i];
        // Indexing creates the entry, so a module kind with an empty list still gets a key here
        // and a highest level of 0.
        std::vector<ModuleUpgrade>& steps = moduleUpgrades[type];
        const Json& list = prefs.ValueObjectList(UpgradesKeys()[i]);
        steps.reserve(list.size());
        // A step that is no object keeps its place with no gains, so later levels stay in line.
        for (const Json& element : list) {
            const JsonPrefs step(&element);
            steps.push_back({step.ValueFloat("primaryGain", 0.0f), step.ValueFloat("secondaryGain", 0.0f)});
        }
        // The highest level is the number of steps: three steps give 3, with the gains of level 3
        // at index 2.
        moduleUpgradesMaxLevel[type] = static_cast<std::int32_t>(steps.size());
    }
}

// With a required level of 6, a level 4 player finds the vehicle locked unless it is already
// owned; at level 6 it is open either way.
bool VehicleInfo::LockCondition() const { return ProfileInfo::Level() < AvailabilityLevel() && !IsPurchased(); }

// While the profile has no upgrades map, no vehicle counts as owned, and locking then depends on
// the level alone.
bool VehicleInfo::IsPurchased() const {
    return ProfileInfo::vehicleUpgrades && ProfileInfo::vehicleUpgrades->contains(id);
}

// The width of 2 is a minimum: id 7 gives "unit_07" and id 123 gives "unit_123".
std::string VehicleInfo::HangarShopItemSprite() const {
    return isComingSoon ? std::string("unavailable") : fmt::format("unit_{0:02}", id);
}

std::string VehicleInfo::PrefabName() const { return fmt::format("{0:02}_{1}", id, GameTitles::InterfaceShortName()); }

bool VehicleInfo::UseProperPrefabName() const { return GameTitles::IsGame(kProperPrefabNameTitles); }

std::string VehicleInfo::PrefabNameHangar() const {
    return ProperOrLegacy(*this, "_hangar", "Using legacy hangar vehicle prefab name! Please rename it to '",
                          [this] { return PrefabNameBattle(); });
}

std::string VehicleInfo::PrefabNameBattle() const {
    return ProperOrLegacy(*this, "_battle", "Using legacy battle vehicle prefab name! Please rename it to '", [this] {
        const auto format = GameTitles::IsGame(Game::Corvell) ? "CL_{0:02}_{1}_{2}" : "{0:02}_{1}_{2}";
        // The pattern is picked at run time, so fmt cannot check it while compiling. Both patterns
        // must keep to these three arguments, or formatting throws.
        return fmt::format(fmt::runtime(format), id, GameTitles::CurrentVehicleTypeString(), vehicleName);
    });
}

std::string VehicleInfo::PrefabNameBot() const {
    return ProperOrLegacy(*this, "_bot", "Using legacy bot vehicle prefab name! Please rename it to '",
                          [this] { return fmt::format("{0:02}", id); });
}

std::string VehicleInfo::GetParameterLocKey(VehicleParameter parameter) {
    switch (parameter) {
        case VehicleParameter::Armor:
        case VehicleParameter::Damage:
        case VehicleParameter::Speed:
            // The key is made from the enumerator's name, Armor giving "ForArmorGain", so renaming
            // one of these three enumerators changes the key that is looked up.
            return fmt::format("For{0}Gain", EnumNames::Name(parameter));
        case VehicleParameter::RoF:
        case VehicleParameter::IRCMRoF:
            // Spelled out because the key has "ROF" where the enumerator has "RoF"; both rates of
            // fire share this text.
            return "ForROFGain";
        case VehicleParameter::RocketDamage:
            return "ForDamageGain";
        default:
            return {};
    }
}
