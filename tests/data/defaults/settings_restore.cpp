// Every test starts from the settings and the profile the process started with. The program sets
// them from the server's options and the stored profile, and keeps them for the whole run; a test
// sets them directly, and without this the next test of the binary would start from its values.
// Registered with the test runner when the binary loads, before any test has changed them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "src/data/game_data.h"
#include "src/data/profile_info.h"

namespace {

class SettingsRestore : public ::testing::EmptyTestEventListener {
public:
    SettingsRestore() {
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
        Keep(GameData::battleChatMessageSendInterval);
        Keep(GameData::battleDuration);
        Keep(GameData::botLifetime);
        Keep(GameData::changeNickPrice);
        Keep(GameData::chatMinAccessLevel);
        Keep(GameData::chatMinComplainLevel);
        Keep(GameData::consumableInfos);
        Keep(GameData::consumableKitInfos);
        Keep(GameData::consumablesSuperWeaponInventoryCapacity);
        Keep(GameData::decalInfos);
        Keep(GameData::divideMobilePlayers);
        Keep(GameData::gameModes);
        Keep(GameData::gamesOffers);
        Keep(GameData::goldRushMinTime);
        Keep(GameData::hastenPrice);
        Keep(GameData::intervalAP);
        Keep(GameData::intervalCP);
        Keep(GameData::isAnalyticsServiceEnabled);
        Keep(GameData::isAwardForRateGameEnabled);
        Keep(GameData::isBlackFriday);
        Keep(GameData::isBonusForSocialActivityEnabled);
        Keep(GameData::isBotsEnabled);
        Keep(GameData::isConsumableEnabled);
        Keep(GameData::isFreeSandboxRespawn);
        Keep(GameData::isNewYear);
        Keep(GameData::isOfferWallEnabled);
        Keep(GameData::isReconnectEnabled);
        Keep(GameData::levelUpAwardCoefficientGold);
        Keep(GameData::levelUpAwardCoefficientSilver);
        Keep(GameData::localizationStamp);
        Keep(GameData::maxBotCount);
        Keep(GameData::maxBotEngageDelay);
        Keep(GameData::maxClanMembers);
        Keep(GameData::maxMasterPing);
        Keep(GameData::maxPing);
        Keep(GameData::maxPingToSwitchMaster);
        Keep(GameData::maxPlayers);
        Keep(GameData::minBotCount);
        Keep(GameData::minBotEngageDelay);
        Keep(GameData::moduleInventionTimes);
        Keep(GameData::moduleSpeedupPrices);
        Keep(GameData::nonConsumableInfo);
        Keep(GameData::nonConsumableInfos);
        Keep(GameData::normDamageRatio);
        Keep(GameData::odometerRatio);
        Keep(GameData::offerCheckboxes);
        Keep(GameData::offerWallAndroidSdkKey);
        Keep(GameData::offersEndTime);
        Keep(GameData::patternsSortedByPosition);
        Keep(GameData::playerSandboxLevel);
        Keep(GameData::prolongTimeAddition);
        Keep(GameData::pushAppCode);
        Keep(GameData::pushFCMSenderId);
        Keep(GameData::reconnectTimeout);
        Keep(GameData::refuellingTime);
        Keep(GameData::respawnTime);
        Keep(GameData::roulettAttemptsCount);
        Keep(GameData::socialActivationReward);
        Keep(GameData::speedRatio);
        Keep(GameData::timeMP);
        Keep(GameData::tournamentAwardsJSONPrefs);
        Keep(GameData::vehicleInfos);
        Keep(GameData::vehiclesSortedByPosition);
        Keep(GameData::weeklyTournamentEndTime);
        Keep(ProfileInfo::FuelRequired);
        Keep(ProfileInfo::LastLeague);
        Keep(ProfileInfo::League);
        Keep(ProfileInfo::accomplishedTutorials);
        Keep(ProfileInfo::adsPlatform);
        Keep(ProfileInfo::adsServicesByPriority);
        Keep(ProfileInfo::avatarOption);
        Keep(ProfileInfo::clan);
        Keep(ProfileInfo::clanInfoDict);
        Keep(ProfileInfo::consumableInventoryPanelItems);
        Keep(ProfileInfo::controlOption);
        Keep(ProfileInfo::countryCode);
        Keep(ProfileInfo::currentVehicle);
        Keep(ProfileInfo::dailyBonusDay);
        Keep(ProfileInfo::dailyBonusMissed);
        Keep(ProfileInfo::daysInARow);
        Keep(ProfileInfo::doubleExpVehicles);
        Keep(ProfileInfo::experience);
        Keep(ProfileInfo::fuel);
        Keep(ProfileInfo::gold);
        Keep(ProfileInfo::initialAcceleration);
        Keep(ProfileInfo::isFuelForInviteAvailable);
        Keep(ProfileInfo::isGameRated);
        Keep(ProfileInfo::isHideMyFlag);
        Keep(ProfileInfo::isInvert);
        Keep(ProfileInfo::isPlayerVIP);
        Keep(ProfileInfo::isPushForDailyBonus);
        Keep(ProfileInfo::isPushForFuel);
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
        Keep(ProfileInfo::m_isSaveToServerActive);
        Keep(ProfileInfo::maxFuel);
        Keep(ProfileInfo::mustToShowBtnGetDoubleRewardOnAfterBattleScreen);
        Keep(ProfileInfo::mustToShowBtnModuleDeliveryForAdsViewing);
        Keep(ProfileInfo::myPlatoonsObjectList);
        Keep(ProfileInfo::nextDayServerTime);
        Keep(ProfileInfo::nextExperience);
        Keep(ProfileInfo::nickEntered);
        Keep(ProfileInfo::nickRejected);
        Keep(ProfileInfo::playerName);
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
        Keep(ProfileInfo::vipExpirationDate);
        Keep(ProfileInfo::weeklyAwardsDict);
    }

    void OnTestStart(const ::testing::TestInfo&) override {
        for (const std::function<void()>& restore : m_restores) restore();
    }

private:
    template <class T>
    void Keep(T& variable) {
        m_restores.emplace_back([&variable, saved = variable] { variable = saved; });
    }
    // A catalogue the options fill: its contents as they were, or none.
    template <class T>
    void Keep(std::unique_ptr<T>& catalogue) {
        std::optional<T> saved;
        if (catalogue) saved = *catalogue;
        m_restores.emplace_back([&catalogue, saved] { catalogue = saved ? std::make_unique<T>(*saved) : nullptr; });
    }

    std::vector<std::function<void()>> m_restores;
};

[[maybe_unused]] const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SettingsRestore);
    return true;
}();

}  // namespace
