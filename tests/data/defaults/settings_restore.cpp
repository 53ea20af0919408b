// Every test starts from the settings, the clock and the profile the process started with. The
// program sets them from the server's options and answer and the stored profile, and keeps them for
// the whole run; a test sets them directly, and without this the next test of the binary would start
// from its values. Registered with the test runner when the binary loads, before any test has changed
// them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/quality_settings.h"
#include "src/data/carried_consumables.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/quality_manager.h"

namespace {

// Takes a copy of the listed variables once, in its constructor, and writes the copies back at the
// start of each test. As a listener of the test runner it reaches the tests of the whole binary,
// with or without a fixture, and no test has to call it.
class SettingsRestore : public ::testing::EmptyTestEventListener {
public:
    // The order of the entries is the order of restoring. The plain ones write only their own
    // variable and may stand in any order, but the mode, set through a function, has to stay last.
    // Nothing finds new settings by itself: a variable that tests change and that is not listed
    // here carries its value into the next test.
    SettingsRestore() {
        // The type of the variable picks the overload: a unique_ptr and an InventorySlots list
        // have their contents copied, anything else is copied by plain assignment.
        Keep(GameData::AllowBackgroundConnection);
        Keep(GameData::BattleRoomLifetime);
        Keep(GameData::ClanmateScoreBonusRatio);
        Keep(GameData::ClanmateSilverBonusRatio);
        Keep(GameData::FreeVehicleCamoGain);
        Keep(GameData::IsGoldRushEnabled);
        Keep(GameData::IsProlongTimeEnabled);
        Keep(GameData::ProlongTimeShow);
        Keep(GameData::accountManagementMinLevel);
        Keep(GameData::adsFreeDaysQuantity);
        Keep(GameData::allMapsDic);
        Keep(GameData::availableMapsDic);
        Keep(GameData::awardForRateGame);
        Keep(GameData::awardForSocialActivity);
        Keep(GameData::battleChatMessageSendInterval);
        Keep(GameData::battleChatPanelItemLiveTime);
        Keep(GameData::battleChatPanelItemsMaxCount);
        Keep(GameData::battleDuration);
        Keep(GameData::botLifetime);
        Keep(GameData::bundleId);
        Keep(GameData::bundleVersion);
        Keep(GameData::changeNickPrice);
        Keep(GameData::chatIsComplaintsEnabled);
        Keep(GameData::chatMinAccessLevel);
        Keep(GameData::chatMinComplainLevel);
        Keep(GameData::chatModeratorAvailableBanTime);
        Keep(GameData::consumableInfos);
        Keep(GameData::consumableKitInfos);
        Keep(GameData::consumablesInventoryCapacity);
        Keep(GameData::consumablesSuperWeaponInventoryCapacity);
        Keep(GameData::countryFlagsIsOn);
        Keep(GameData::critDamageRatio);
        Keep(GameData::dailyBonusInfos);
        Keep(GameData::decalInfos);
        Keep(GameData::decalsSortedByPosition);
        Keep(GameData::deltaAP);
        Keep(GameData::deltaToRealTimeSinceStartup);
        Keep(GameData::divideMobilePlayers);
        Keep(GameData::fuelForInvite);
        // Has to be back before the closing entry sets the mode.
        Keep(GameData::gameModes);
        Keep(GameData::gamesOffers);
        Keep(GameData::goldRushMinTime);
        Keep(GameData::hastenPrice);
        Keep(GameData::hideScoresTillLevel);
        Keep(GameData::intervalAP);
        Keep(GameData::intervalCP);
        Keep(GameData::isAnalyticsServiceEnabled);
        Keep(GameData::isAwardForRateGameEnabled);
        Keep(GameData::isBlackFriday);
        Keep(GameData::isBonusForSocialActivityEnabled);
        Keep(GameData::isBotsEnabled);
        Keep(GameData::isConsumableEnabled);
        Keep(GameData::isFreeSandboxRespawn);
        Keep(GameData::isInited);
        Keep(GameData::isNewYear);
        Keep(GameData::isOfferWallEnabled);
        Keep(GameData::isReconnectEnabled);
        Keep(GameData::levelUpAwardCoefficientGold);
        Keep(GameData::levelUpAwardCoefficientSilver);
        Keep(GameData::localizationStamp);
        Keep(GameData::mapsList);
        Keep(GameData::maxBotCount);
        Keep(GameData::maxBotEngageDelay);
        Keep(GameData::maxClanMembers);
        Keep(GameData::maxInactivityTime);
        Keep(GameData::maxMasterPing);
        Keep(GameData::maxPing);
        Keep(GameData::maxPingToSwitchMaster);
        Keep(GameData::maxPlayers);
        Keep(GameData::minBotCount);
        Keep(GameData::minBotEngageDelay);
        Keep(GameData::minPlayers);
        Keep(GameData::minPlayersForBattleStart);
        Keep(GameData::moduleInfos);
        Keep(GameData::moduleInventionTimes);
        Keep(GameData::moduleSpeedupPrices);
        Keep(GameData::nonConsumableInfo);
        Keep(GameData::nonConsumableInfos);
        Keep(GameData::normDamageRatio);
        Keep(GameData::odometerRatio);
        Keep(GameData::offerCheckboxes);
        Keep(GameData::offerWallAndroidGcmSenderId);
        Keep(GameData::offerWallAndroidSdkKey);
        Keep(GameData::offerWallIosSdkKey);
        Keep(GameData::offersEndTime);
        Keep(GameData::patternEntities);
        Keep(GameData::patternInfos);
        Keep(GameData::patternTextureParams);
        Keep(GameData::patternsSortedByPosition);
        Keep(GameData::pingDetectionInterval);
        Keep(GameData::pingDetectionPeriod);
        Keep(GameData::playerSandboxLevel);
        Keep(GameData::prolongTimeAddition);
        Keep(GameData::pushAppCode);
        Keep(GameData::pushFCMSenderId);
        Keep(GameData::questsOptionsDict);
        Keep(GameData::reconnectTimeout);
        Keep(GameData::refuellingTime);
        Keep(GameData::respawnTime);
        Keep(GameData::roulettAttemptsCount);
        Keep(GameData::roulettItems);
        Keep(GameData::serverDataReceived);
        // The clock is kept in several variables. They all go back in the same pass, so a test
        // does not start with one of them old and another new.
        Keep(GameData::serverTime);
        Keep(GameData::serverTimeReceiveSinceStart);
        Keep(GameData::shellHitSyncInterval);
        Keep(GameData::socialActivationReward);
        Keep(GameData::socialGroups);
        Keep(GameData::speedRatio);
        Keep(GameData::tankIndicatorUsedConsumableShowingTime);
        Keep(GameData::targetHumanChance);
        Keep(GameData::timeCorrection);
        Keep(GameData::timeGettingError);
        Keep(GameData::timeLoaded);
        Keep(GameData::timeMP);
        Keep(GameData::timeStamp);
        Keep(GameData::tournamentAwardsJSONPrefs);
        Keep(GameData::vehicleInfos);
        Keep(GameData::vehiclesSortedByPosition);
        Keep(GameData::vkImagesAchievements);
        Keep(GameData::vkImagesLevels);
        Keep(GameData::weeklyTournamentEndTime);
        Keep(ProfileInfo::FuelRequired);
        Keep(ProfileInfo::InstalledUserVehicle);
        Keep(ProfileInfo::LastLeague);
        Keep(ProfileInfo::LastSessionVipStatus);
        Keep(ProfileInfo::League);
        // Like the modes, needed in place before the mode is set at the end.
        Keep(ProfileInfo::accomplishedTutorials);
        Keep(ProfileInfo::adsPlatform);
        Keep(ProfileInfo::adsServicesByPriority);
        Keep(ProfileInfo::appGUID);
        Keep(ProfileInfo::autoAimingType);
        Keep(ProfileInfo::avatarOption);
        Keep(ProfileInfo::clan);
        Keep(ProfileInfo::clanInfoDict);
        Keep(ProfileInfo::consumableInventory);
        Keep(ProfileInfo::consumableInventoryPanelItems);
        Keep(ProfileInfo::controlOption);
        Keep(ProfileInfo::countryCode);
        Keep(ProfileInfo::currentVehicle);
        Keep(ProfileInfo::dailyBonusDay);
        Keep(ProfileInfo::dailyBonusIsAvailable);
        Keep(ProfileInfo::dailyBonusMissed);
        Keep(ProfileInfo::daysInARow);
        Keep(ProfileInfo::doubleExpVehicles);
        Keep(ProfileInfo::enterForFirstTime);
        Keep(ProfileInfo::eula);
        Keep(ProfileInfo::experience);
        Keep(ProfileInfo::fuel);
        Keep(ProfileInfo::gold);
        Keep(ProfileInfo::goldForFullFuelTank);
        Keep(ProfileInfo::goldKitAwardIsObtained);
        Keep(ProfileInfo::goldKitAwardVal);
        Keep(ProfileInfo::importantUpdate);
        Keep(ProfileInfo::initialAcceleration);
        Keep(ProfileInfo::isFireOnDoubleTap);
        Keep(ProfileInfo::isFuelForInviteAvailable);
        Keep(ProfileInfo::isGameRated);
        Keep(ProfileInfo::isHideMyFlag);
        Keep(ProfileInfo::isInvert);
        Keep(ProfileInfo::isPlayerVIP);
        Keep(ProfileInfo::isPushForDailyBonus);
        Keep(ProfileInfo::isPushForFuel);
        Keep(ProfileInfo::isPushForUpgrade);
        Keep(ProfileInfo::isServerLogsEnabled);
        Keep(ProfileInfo::isSliderControl);
        Keep(ProfileInfo::isSocialActivated);
        Keep(ProfileInfo::isVoiceDisabled);
        Keep(ProfileInfo::krovalOffers);
        Keep(ProfileInfo::languageIndex);
        Keep(ProfileInfo::lastLevelUpAward);
        Keep(ProfileInfo::lastMapId);
        Keep(ProfileInfo::lastProfileSaveTimestamp);
        Keep(ProfileInfo::lastVisit);
        Keep(ProfileInfo::launchesCount);
        Keep(ProfileInfo::level);
        // Goes back together with the two flags below, so a save that one test left under way does
        // not reach the next as a set flag or as waiting callbacks.
        Keep(ProfileInfo::m_awaitedSaveCallbacks);
        Keep(ProfileInfo::m_isSaveToServerActive);
        Keep(ProfileInfo::m_isSaveToServerRequired);
        Keep(ProfileInfo::marketURL);
        Keep(ProfileInfo::maxFuel);
        Keep(ProfileInfo::mustToShowBtnGetDoubleRewardOnAfterBattleScreen);
        Keep(ProfileInfo::mustToShowBtnModuleDeliveryForAdsViewing);
        Keep(ProfileInfo::myPlatoonsObjectList);
        Keep(ProfileInfo::nextDayServerTime);
        Keep(ProfileInfo::nextExperience);
        Keep(ProfileInfo::nickEntered);
        Keep(ProfileInfo::nickRejected);
        Keep(ProfileInfo::notificationsJsonObjectName);
        Keep(ProfileInfo::notificationsList);
        Keep(ProfileInfo::playerEmail);
        Keep(ProfileInfo::playerName);
        Keep(ProfileInfo::playerPrivilege);
        Keep(ProfileInfo::prevExperience);
        Keep(ProfileInfo::profileId);
        Keep(ProfileInfo::questsDict);
        Keep(ProfileInfo::ratedForBonus);
        Keep(ProfileInfo::roulettParams);
        Keep(ProfileInfo::savedAchievements);
        Keep(ProfileInfo::silver);
        Keep(ProfileInfo::socialActivity);
        Keep(ProfileInfo::superWeaponsInventoryPanelItems);
        Keep(ProfileInfo::timeToShowBtnModuleDeliveryForAdsViewing);
        Keep(ProfileInfo::unreadMessages);
        Keep(ProfileInfo::vehicleUpgrades);
        Keep(ProfileInfo::version);
        Keep(ProfileInfo::vipExpRate);
        Keep(ProfileInfo::vipExpirationDate);
        Keep(ProfileInfo::vipSilverRate);
        Keep(ProfileInfo::weeklyAwardsDict);
        // Copies: the options overwrite the tables in place.
        m_restores.emplace_back([saved = *GameData::BonusChancesData()] {
            // Each test gets a table of its own. If one shared table were handed out again and
            // again, a test that edits it in place would spoil the saved values.
            GameData::SetBonusChancesData(std::make_shared<GameData::BonusChances>(saved));
        });
        // Stays empty when there is no table of amounts at load, and null is then what gets
        // restored. The chances above are read without such a check, so that table has to exist by
        // then.
        std::optional<GameData::BonusAmounts> amounts;
        if (GameData::BonusAmountsData()) amounts = *GameData::BonusAmountsData();
        m_restores.emplace_back([amounts] {
            GameData::SetBonusAmountsData(amounts ? std::make_shared<GameData::BonusAmounts>(*amounts) : nullptr);
        });
        // After the allowed modes and the tutorials: the mode is set as the program sets it.
        m_restores.emplace_back([mode = GameData::Mode()] { GameData::SetMode(mode); });
    }

    // The runner calls this before it builds the test's fixture, so what a fixture's constructor
    // or SetUp sets comes after the restore and holds. Values set in SetUpTestSuite are
    // overwritten, since that runs before the first test of the suite starts.
    void OnTestStart(const ::testing::TestInfo&) override {
        // Runs before the first test too, where it writes back the values just as they were taken.
        for (const std::function<void()>& restore : m_restores) restore();
        // The quality manager takes the engine's level when it wakes, once a run.
        QualityManager::SetCurrentQualityLevel(render::QualitySettings::GetQualityLevel());
    }

private:
    // For values whose copy stands on its own. The variable is held by reference and must live as
    // long as the runner, as static ones do. Copying a shared_ptr copies only the pointer, so
    // edits to what it points to would survive; such a type needs its own overload, like the one
    // for the panel slots.
    template <class T>
    void Keep(T& variable) {
        // The saved value is const inside the lambda, so the assignment copies it and it is there
        // again for the next test.
        m_restores.emplace_back([&variable, saved = variable] { variable = saved; });
    }
    // A catalogue the options fill: its contents as they were, or none.
    template <class T>
    void Keep(std::unique_ptr<T>& catalogue) {
        // The contents are held by value because std::function needs a lambda that can be copied,
        // which one holding a unique_ptr cannot be.
        std::optional<T> saved;
        if (catalogue) saved = *catalogue;
        // Replaces the whole object and deletes the one before, so a pointer into a catalogue must
        // not be kept from one test to the next.
        m_restores.emplace_back([&catalogue, saved] { catalogue = saved ? std::make_unique<T>(*saved) : nullptr; });
    }

    // Panel slots a test may change in place through the shared list: their contents as they were.
    void Keep(InventorySlots& slots) {
        // Tells a missing list (null) from one that is there but empty; each comes back as it was.
        std::optional<std::vector<std::int32_t>> saved;
        if (slots) saved = *slots;
        // A new list is made each time. Whoever still holds the list of an earlier test can change
        // it without touching the current one.
        m_restores.emplace_back([&slots, saved] {
            slots = saved ? std::make_shared<std::vector<std::int32_t>>(*saved) : nullptr;
        });
    }

    // Filled only by the constructor, then replayed from front to back. Each function owns its
    // saved copy.
    std::vector<std::function<void()>> m_restores;
};

// The constant exists only for its initialiser, which runs while the binary loads and adds the
// listener; nothing reads the value. The runner owns the listener from then on and deletes it, so
// it must not be deleted here. The object file has to be linked in directly: from a static library
// the linker may drop it, as no other code refers to it, and the tests would then run without the
// restore.
[[maybe_unused]] const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SettingsRestore);
    return true;
}();

}  // namespace
