// The fresh-profile defaults every run starts from, the default completion of a tutorial the
// server did not report, the double-experience list and the expiry of timed camouflages and decals.
#include <cmath>
#include <vector>

#include "platform/engine/debug.h"
#include "src/core/json_convert.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/profile_hangar.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"

namespace {

// Collects first and removes afterwards, so the map is never changed while it is walked.
template <class Map>
void RemoveDead(Map& owned) {
    std::vector<typename Map::key_type> dead;
    for (const auto& [id, item] : owned) {
        // An empty entry counts as expired, and so does one with exactly 0 seconds left.
        if (!item || item->RemainingTimeInSecondsFloat() <= 0.0f) dead.push_back(id);
    }
    for (const auto& id : dead) owned.erase(id);
}

}  // namespace

// The order matters: experience is reset before CalcLevel, and the upgrades map is created anew
// before a vehicle is installed.
void ProfileInfo::LoadDefaults() {
    engine::Debug::Log("Load defaults");
    enterForFirstTime = true;
    ratedForBonus = false;
    gold = START_GOLD;
    silver = START_SILVER;
    fuel = START_FUEL;
    maxFuel = START_MAX_FUEL;
    experience = 0;
    CalcLevel();
    vehicleUpgrades = std::make_unique<VehicleUpgradesMap>();
    doubleExpVehicles.clear();
    SetInstalledVehicle(1);
    dailyBonusDay = 0;
    launchesCount = 0;
    nickEntered = false;
    daysInARow = 0;
    // Added after SetInstalledVehicle so that the list, emptied above, gets the vehicle installed
    // by this reset and not the former one.
    doubleExpVehicles.push_back(currentVehicle);
    lastProfileSaveTimestamp = 0;
    SetVIPExpirationDate(static_cast<std::int32_t>(std::trunc(MiscTools::unixOrigin)));
    avatarOption = 0;
    controlOption = 0;
    autoAimingType = 1;
    isHideMyFlag = false;
    isSliderControl = true;
    isVoiceDisabled = false;
    // Null stands for a profile without server data, here and in the wheel's loader below.
    LoadTutorials(nullptr);
    LoadRoulettParamsFromDict(nullptr);
}

// Guesses completion from progress. The level limits are exclusive: the battle tutorial counts as
// done from level 2, goToBattle from 3, and upgrade and camouflage from 4. Buying a vehicle needs
// a second entry in the upgrades map, and a missing map means not done.
bool ProfileInfo::GetTutorDefaultValue(Tutorials tutor) {
    switch (tutor) {
        case Tutorials::battleTutorial:
        case Tutorials::enterName:
            return level > 1;
        case Tutorials::goToBattle:
            return level > 2;
        case Tutorials::vehicleUpgrade:
        case Tutorials::buyCamouflage:
            return level > 3;
        case Tutorials::buyVehicle:
            return vehicleUpgrades && vehicleUpgrades->size() > 1;
        case Tutorials::buySuperWeapons:
            return false;
    }
    // Reached only by a number outside the enumeration.
    return false;
}

void ProfileInfo::GetDoubleExpVehiclesList(const Json* list) {
    // No list at all keeps the old entries, whereas a value of another wrong type empties them
    // below.
    if (list == nullptr || list->is_null()) {
        engine::Debug::LogError("No doubleExp vehicles loaded");
        return;
    }
    doubleExpVehicles.clear();
    if (!list->is_array()) return;
    // An unreadable element is stored as 0 instead of being dropped, so the list keeps the length
    // of the JSON array.
    for (const Json& item : *list) doubleExpVehicles.push_back(JsonConvert::ToInteger<std::int32_t>(item).value_or(0));
}

// Erases directly in each vehicle's own collections; vehicles without an upgrades record are
// skipped.
void ProfileInfo::RemoveExpiredBodykits() {
    if (!vehicleUpgrades) return;
    for (const auto& [id, upgrades] : *vehicleUpgrades) {
        if (!upgrades) continue;
        RemoveDead(upgrades->OwnedCamouflages());
        RemoveDead(upgrades->OwnedDecals());
    }
}

void ProfileInfo::AfterErrorInforming() {
    UpwardLink<ProfileHangar>::Get().QuitGame();
}
