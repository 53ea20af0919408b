/*
 * Takes a snapshot of the static profile members when built and moves it back when destroyed. One
 * macro list names the plainly copied members and is expanded twice, once to declare and fill the
 * fields of Saved and once to restore them, so the two sides cannot drift apart. The members that
 * tests change in place go through the CopyOf overloads instead.
 */
#include "tests/data/support/profile_scope.h"

#include "src/data/profile_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/data/records/vehicle_upgrades.h"

namespace kr_test {

namespace {

// The members copied as they are, in the order the profile declares them.
#define KR_PROFILE_MEMBERS(X) \
    X(level) X(experience) X(nextExperience) X(prevExperience) X(silver) X(gold) X(fuel) X(maxFuel) \
    X(goldForFullFuelTank) X(FuelRequired) X(countryCode) X(importantUpdate) X(version) X(marketURL) \
    X(playerPrivilege) X(playerName) X(playerEmail) X(profileId) X(clan) X(eula) X(appGUID) X(nickEntered) \
    X(enterForFirstTime) X(nickRejected) X(isPlayerVIP) X(vipExpirationDate) X(vipExpRate) X(vipSilverRate) \
    X(LastSessionVipStatus) X(currentVehicle) X(doubleExpVehicles) X(accomplishedTutorials) \
    X(goldKitAwardIsObtained) X(goldKitAwardVal) X(launchesCount) X(nextDayServerTime) X(lastVisit) \
    X(dailyBonusDay) X(dailyBonusMissed) X(dailyBonusIsAvailable) X(ratedForBonus) X(daysInARow) \
    X(socialActivity) X(weeklyAwardsDict) X(clanInfoDict) X(roulettParams) X(krovalOffers) X(isSocialActivated) \
    X(isFuelForInviteAvailable) X(lastMapId) X(lastLevelUpAward) X(savedAchievements) X(questsDict) X(League) \
    X(LastLeague) X(isServerLogsEnabled) X(unreadMessages) X(notificationsJsonObjectName) X(notificationsList) \
    X(myPlatoonsObjectList) X(initialAcceleration) X(isInvert) X(isFireOnDoubleTap) X(isHideMyFlag) \
    X(isPushForDailyBonus) X(isPushForUpgrade) X(isPushForFuel) X(isVoiceDisabled) X(avatarOption) \
    X(controlOption) X(languageIndex) X(autoAimingType) X(isSliderControl) X(isGameRated) \
    X(mustToShowBtnGetDoubleRewardOnAfterBattleScreen) X(mustToShowBtnModuleDeliveryForAdsViewing) \
    X(timeToShowBtnModuleDeliveryForAdsViewing) X(adsPlatform) X(adsServicesByPriority) \
    X(lastProfileSaveTimestamp) X(m_isSaveToServerActive) X(m_isSaveToServerRequired) X(m_awaitedSaveCallbacks) \
    X(InstalledUserVehicle)

// A null list stays null, so "no slots" and "empty slots" are told apart after the restore.
InventorySlots CopyOf(const InventorySlots& slots) {
    return slots ? std::make_shared<std::vector<std::int32_t>>(*slots) : nullptr;
}

// Clones each vehicle's state as well as the map, since copying the shared pointers would leave
// the snapshot pointing at objects the test edits. A null map stays null, and an id with a null
// state keeps its entry.
std::unique_ptr<ProfileGarage::VehicleUpgradesMap> CopyOf(
    const std::unique_ptr<ProfileGarage::VehicleUpgradesMap>& owned) {
    if (!owned) return nullptr;
    auto copy = std::make_unique<ProfileGarage::VehicleUpgradesMap>();
    for (const auto& [id, state] : *owned) copy->emplace(id, state ? std::make_shared<VehicleUpgrades>(*state) : nullptr);
    return copy;
}

std::map<std::int32_t, std::shared_ptr<ConsumableProfileData>> CopyOf(
    const std::map<std::int32_t, std::shared_ptr<ConsumableProfileData>>& held) {
    std::map<std::int32_t, std::shared_ptr<ConsumableProfileData>> copy;
    for (const auto& [id, holding] : held) copy.emplace(id, holding ? std::make_shared<ConsumableProfileData>(*holding) : nullptr);
    return copy;
}

}  // namespace

// The snapshot is taken by the default member initialisers, so creating a Saved is enough. The
// `ProfileInfo::` qualifier is needed because each field has the same name as the static it
// copies.
struct ProfileScope::Saved {
#define KR_KEEP(name) decltype(ProfileInfo::name) name = ProfileInfo::name;
    // A member belongs in this list if a plain copy preserves it; one that is edited through a
    // pointer needs a deep copy below. A deep-copied member also needs its own KR_PUT_BACK line in
    // the destructor.
    KR_PROFILE_MEMBERS(KR_KEEP)
#undef KR_KEEP
    // Copied deep, since tests change the owned vehicles, the holdings and the slots in place.
    std::unique_ptr<ProfileGarage::VehicleUpgradesMap> vehicleUpgrades = CopyOf(ProfileInfo::vehicleUpgrades);
    std::map<std::int32_t, std::shared_ptr<ConsumableProfileData>> consumableInventory =
        CopyOf(ProfileInfo::consumableInventory);
    InventorySlots consumableInventoryPanelItems = CopyOf(ProfileInfo::consumableInventoryPanelItems);
    InventorySlots superWeaponsInventoryPanelItems = CopyOf(ProfileInfo::superWeaponsInventoryPanelItems);
};

ProfileScope::ProfileScope() : m_saved(std::make_unique<Saved>()) {}

// Defined here because the header only declares Saved, and the unique_ptr needs the complete type
// to delete it. For the deep-copied members the profile ends up with the clones, so a pointer to a
// vehicle state or holding taken before the scope no longer refers to the profile's object.
ProfileScope::~ProfileScope() {
    Saved& saved = *m_saved;
#define KR_PUT_BACK(name) ProfileInfo::name = std::move(saved.name);
    KR_PROFILE_MEMBERS(KR_PUT_BACK)
    KR_PUT_BACK(vehicleUpgrades)
    KR_PUT_BACK(consumableInventory)
    KR_PUT_BACK(consumableInventoryPanelItems)
    KR_PUT_BACK(superWeaponsInventoryPanelItems)
#undef KR_PUT_BACK
}

#undef KR_PROFILE_MEMBERS

}  // namespace kr_test
