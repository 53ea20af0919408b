// `ProfileInfo`: the local copy of the player's profile for the whole run: progress, balances,
// fuel, VIP state, tutorials, rewards and the settings that travel with the account. The game
// server keeps the master copy; loaders write the members directly, while the properties clamp,
// recompute and send their events (profile_rules.cpp). Static; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/json.h"
#include "platform/engine/task.h"
#include "platform/engine/vector3.h"
#include "src/core/enum_names.h"
#include "src/data/profile_garage.h"
#include "src/data/social_action.h"
#include "src/data/tutorials.h"
#include "src/data/world_region.h"
#include "src/data/carried_consumables.h"
#include "src/data/clan.h"
#include "src/data/league.h"

class HangarVehicle;
class JsonPrefs;
namespace Http {
class Response;
}

class ProfileInfo : public ProfileGarage {
public:
    enum class PriceCurrency : std::int32_t { Silver = 0, Gold = 1 };
    KR_ENUM_NAMES_IN_CLASS(PriceCurrency, Silver, Gold)

    enum class PlayerPrivileges : std::int32_t { None = 0, Moderator = 1, Administrator = 2 };
    KR_ENUM_NAMES_IN_CLASS(PlayerPrivileges, None, Moderator, Administrator)

    enum class KrovalOffersStates : std::int32_t { Clicked = 0, Installed = 1 };
    KR_ENUM_NAMES_IN_CLASS(KrovalOffersStates, Clicked, Installed)

    // An amount of money (price.h).
    class Price;

    static constexpr std::int32_t START_MAX_FUEL = 10;
    static constexpr std::int32_t START_FUEL = 10;
    static constexpr std::int32_t START_SILVER = 5000;
    static constexpr std::int32_t START_GOLD = 0;

    // ---- progress: written only by CalcLevel, from the experience ----
    inline static std::int32_t level = 1;
    inline static std::int32_t experience = 0;
    inline static std::int32_t nextExperience = 320;
    inline static std::int32_t prevExperience = 240;

    // ---- money and fuel ----
    inline static std::int32_t silver = 0;
    inline static std::int32_t gold = 0;
    inline static double fuel = 0.0;
    inline static std::int32_t maxFuel = 0;
    inline static std::int32_t goldForFullFuelTank = 3;
    // Fuel the battle being entered needs.
    inline static std::int32_t FuelRequired = 0;

    // ---- identity and account; an empty text stands for none ----
    inline static std::string countryCode;
    inline static bool importantUpdate = false;
    inline static std::string version;
    inline static std::string marketURL;
    inline static std::int32_t playerPrivilege = 0;
    inline static std::string playerName = "Guest";
    inline static std::string playerEmail;
    inline static std::int32_t profileId = 0;
    // Null when the player is in no clan.
    inline static std::shared_ptr<::Clan> clan;
    // The user agreement was accepted (`EULA()`).
    inline static bool eula = false;
    inline static std::string appGUID;
    inline static bool nickEntered = false;
    inline static bool enterForFirstTime = false;
    inline static bool nickRejected = false;

    // ---- VIP ----
    inline static bool isPlayerVIP = false;
    // Unix seconds.
    inline static std::int32_t vipExpirationDate = 0;
    inline static float vipExpRate = 1.5f;
    inline static float vipSilverRate = 1.2f;
    inline static bool LastSessionVipStatus = false;

    // ---- garage and inventory ----
    inline static std::int32_t currentVehicle = 0;
    inline static std::vector<std::int32_t> doubleExpVehicles;
    // The saved battle slots; the consumables page makes them the panels' own lists, not copies.
    inline static InventorySlots consumableInventoryPanelItems = std::make_shared<std::vector<std::int32_t>>();
    inline static InventorySlots superWeaponsInventoryPanelItems = std::make_shared<std::vector<std::int32_t>>();

    // ---- tutorials, every one listed in ascending order ----
    inline static std::map<Tutorials, bool> accomplishedTutorials = {
        {Tutorials::battleTutorial, false}, {Tutorials::enterName, false},     {Tutorials::goToBattle, false},
        {Tutorials::vehicleUpgrade, false}, {Tutorials::buyCamouflage, false}, {Tutorials::buyVehicle, false},
        {Tutorials::buySuperWeapons, false},
    };

    // ---- rewards, daily state and progression records ----
    inline static bool goldKitAwardIsObtained = true;
    inline static std::int32_t goldKitAwardVal = 0;
    inline static std::int32_t launchesCount = 0;
    // Unix time.
    inline static double nextDayServerTime = 0.0;
    // Game clock.
    inline static double lastVisit = 0.0;
    inline static std::int32_t dailyBonusDay = 0;
    inline static std::int32_t dailyBonusMissed = 0;
    inline static bool dailyBonusIsAvailable = false;
    inline static bool ratedForBonus = false;
    inline static std::int32_t daysInARow = 0;
    // Only grows; readers test whether an action is in it.
    inline static std::vector<SocialAction> socialActivity;
    inline static Json weeklyAwardsDict = Json::object();
    inline static Json clanInfoDict = Json::object();
    inline static std::map<std::string, std::int32_t> roulettParams;
    inline static std::map<std::string, KrovalOffersStates> krovalOffers;
    inline static bool isSocialActivated = false;
    inline static bool isFuelForInviteAvailable = false;
    inline static std::int32_t lastMapId = -1;
    inline static std::int32_t lastLevelUpAward = 1;
    inline static Json savedAchievements = Json::object();
    // Null until received.
    inline static Json questsDict;
    inline static ::League League = ::League::None;
    inline static ::League LastLeague = ::League::None;

    // ---- server information kept with the profile ----
    inline static bool isServerLogsEnabled = false;
    inline static std::int32_t unreadMessages = 0;
    inline static std::string notificationsJsonObjectName = "Notifications";
    inline static Json notificationsList = Json::array();
    // Null until received.
    inline static Json myPlatoonsObjectList;

    // ---- settings and choices kept with the profile ----
    inline static engine::Vector3 initialAcceleration{0.0f, 0.0f, 0.0f};
    inline static bool isInvert = false;
    inline static bool isFireOnDoubleTap = false;
    inline static bool isHideMyFlag = false;
    inline static bool isPushForDailyBonus = false;
    inline static bool isPushForUpgrade = false;
    inline static bool isPushForFuel = false;
    inline static bool isVoiceDisabled = false;
    inline static std::int32_t avatarOption = 0;
    inline static std::int32_t controlOption = 0;
    inline static std::int32_t languageIndex = -1;
    inline static std::int32_t autoAimingType = 1;
    inline static bool isSliderControl = true;
    inline static bool isGameRated = false;

    // ---- advertising options ----
    inline static bool mustToShowBtnGetDoubleRewardOnAfterBattleScreen = false;
    inline static bool mustToShowBtnModuleDeliveryForAdsViewing = false;
    inline static std::int32_t timeToShowBtnModuleDeliveryForAdsViewing = 0;
    inline static std::string adsPlatform;
    inline static bool adsServicesByPriority = false;

    // ---- save bookkeeping ----
    inline static std::int64_t lastProfileSaveTimestamp = 0;
    inline static bool m_isSaveToServerActive = false;
    inline static bool m_isSaveToServerRequired = false;
    // Called with the answer (null when the save could not be sent) and whether the save succeeded.
    using SaveCallback = std::function<void(Http::Response* response, bool isSuccess)>;
    // The callbacks of the saves folded into the repeat, in the order they were asked for.
    inline static std::vector<SaveCallback> m_awaitedSaveCallbacks;

    // ---- plain accessors ----
    static std::int32_t Level() { return level; }
    static std::int32_t Experience() { return experience; }
    static std::int32_t PrevExperience() { return prevExperience; }
    static std::int32_t NextExperience() { return nextExperience; }
    static std::int32_t Silver() { return silver; }
    static std::int32_t Gold() { return gold; }
    static std::int32_t GoldForFullFuelTank() { return goldForFullFuelTank; }
    static const std::string& PlayerEmail() { return playerEmail; }
    static const std::string& PlayerName() { return playerName; }
    static const std::string& CountryCode() { return countryCode; }
    static const std::string& Version() { return version; }
    static void SetVersion(std::string value) { version = std::move(value); }
    static bool ImportantUpdate() { return importantUpdate; }
    static void SetImportantUpdate(bool value) { importantUpdate = value; }
    static const std::string& MarketURL() { return marketURL; }
    static void SetMarketURL(std::string value) { marketURL = std::move(value); }
    static std::int32_t AvatarOption() { return avatarOption; }
    static std::int32_t ControlOption() { return controlOption; }
    static std::int32_t AutoAimingType() { return autoAimingType; }
    static void SetAutoAimingType(std::int32_t value) { autoAimingType = value; }
    static std::int32_t VIPExpirationDate() { return vipExpirationDate; }
    static float VipExpRate() { return vipExpRate; }
    static float VipSilverRate() { return vipSilverRate; }
    static bool IsPlayerVIP() { return isPlayerVIP; }
    static std::int32_t InstalledVehicle() { return currentVehicle; }
    static const std::shared_ptr<::Clan>& Clan() { return clan; }
    static std::int32_t PlayerPrivilege() { return playerPrivilege; }
    static void SetPlayerPrivilege(std::int32_t value) { playerPrivilege = value; }
    static bool EULA() { return eula; }
    static void SetEULA(bool accepted) { eula = accepted; }

    // ---- battle state (profile_battle_state.cpp) ----
    static constexpr const char* kWasInBattleKey = "WasInBattle";
    // The stored preference; without it, whether the overall statistics count a battle (then stored).
    static bool WasInBattle();
    static void SetWasInBattle(bool value);
    // Fewer than `kNewbieBattlesAmount` battles played, on the newcomers' vehicle `kNewbieVehicleId`.
    static constexpr std::int32_t kNewbieBattlesAmount = 5;
    static constexpr std::int32_t kNewbieVehicleId = 1;
    static bool IsNewbie();
    static bool IsWaitingForModuleForInstalledVehicle();
    // The hangar's model of the installed vehicle; null without the hangar's vehicle storage or
    // without the vehicle in it.
    static HangarVehicle* InstalledHangarVehicle();
    // A social service is offered, the link reward has not been given and the server's link reward
    // is more than nothing.
    static bool IsNeededToShowRewardForLinkSocial();
    // Asked for, not VIP, and `adsPlatform` has a rewarded video ready.
    static bool IsNeededToShowBtnGetDoubleRewardForAdsViewing();
    // Asked for, the installed vehicle awaits a module, `adsPlatform` has a rewarded video ready
    // and the delivery is due within `timeToShowBtnModuleDeliveryForAdsViewing` seconds.
    static bool IsNeededToShowBtnModuleDeliveryForAdsViewing();

    // ---- setters with effects ----
    // Stores it and sends ClanChanged, unless both are none or the two clans are equal.
    static void SetClan(std::shared_ptr<::Clan> value);
    // Sends NickNameChanged.
    static void SetPlayerName(std::string name);
    // Keeps the first non-empty code: a later one never replaces it.
    static void SetCountryCode(std::string code);
    // Stores the id, rebuilds `InstalledUserVehicle` once the catalogue is loaded and sends
    // VehicleSelected with it.
    static void SetInstalledVehicle(std::int32_t vehicleId);
    // The device id the server assigned; before the local profile is read, the stored one.
    static std::string AppGuid();
    // Stores it, writes it under `DeviceGuidKey` and saves the preferences at once.
    static void SetAppGuid(const std::string& guid);
    // The region whose device id is read and stored (set with the server choice).
    static void SetRegion(WorldRegion region);

    // ---- queries ----
    // "GUID_" and the chosen region's name.
    static std::string DeviceGuidKey();
    // The number of tutorials done before the first pending one (7: all done).
    static std::int32_t TutorialIndex();
    static bool IsBattleTutorial() { return TutorialIndex() == 0; }
    static std::int32_t RecentlyFinishedTutorialIndex() { return TutorialIndex() - 1; }
    static bool IsBattleTutorialCompleted();
    static bool IsEnterNickTutorialCompleted();
    // The flag sprite's name: the country code in lower case, "xx" for none or "unknown".
    static std::string FlagSprite();

    // ---- rules of progress, fuel, VIP and money (profile_rules.cpp) ----
    static void SetExperience(std::int32_t value);
    static void CalcLevel();
    static std::int32_t ExperienceForLevel(std::int32_t level);
    static std::int32_t LevelForExperience(std::int32_t experience);
    static double Fuel() { return fuel; }
    static void SetFuel(double value);
    static std::int32_t MaxFuel() { return maxFuel; }
    static void SetMaxFuel(std::int32_t value);
    static bool IsFullTank() { return fuel >= maxFuel; }
    static void SetIsPlayerVIP(bool value);
    static void SetVIPExpirationDate(std::int32_t unixSeconds);
    static std::int32_t GetMoneyValue(PriceCurrency currency);
    static bool CanBuy(const Price& price);
    static bool ReplenishBalance(const Price& price);
    static bool WriteoffBalance(const Price& price);

    // ---- load (profile_load.cpp) ----
    // The local start: after one frame, the stored device id of the region and the defaults.
    static engine::Task<> Load();
    // The "profile" value of an answer ({"data", "timestamp", "playerId"}); false (logged) when it
    // does not load.
    static bool LoadProfile(const Json& profile);
    // Applies a full profile data object in its fixed order; stops at the first failing check.
    static bool ApplyLoadedData(const Json* data, std::int64_t timestamp);
    static void GetSocialActivity(const Json* list);
    static void SetGameMode(const JsonPrefs& data);
    static void LoadBattleInterfaceAgents(const Json* list);
    static void LoadInventory(const Json* dict);
    static void LoadConsumableInventoryPanelItemsFromDict(const Json* list);
    static void LoadSuperWeaponsInventoryPanelItemsFromDict(const Json* list);
    static void LoadRoulettParamsFromDict(const Json* dict);
    static void GetVehiclesFromDict(const Json* dict);
    static void LoadAdsParametersFromDic(const Json* dict);
    static void LoadTutorials(const Json* dict);
    // Replaces `krovalOffers` from the "KrovalOffers" object of `data`, when it has one.
    static void LoadKrovalOffers(const JsonPrefs& data);

    // ---- partial changes of server answers (profile_changes.cpp) ----
    // Applies the "profileChanges" object of an answer; never fails.
    static void ApplyProfileChanges(const Json& data);
    // Tells the interface that money, the shop's vehicles (with `tanksChanged`) and the profile
    // changed, or reopens the hangar when the VIP state calls for the other hangar scene.
    static void NotifyAboutChanges(bool tanksChanged);

    // ---- save (profile_save.cpp) ----
    // Sends the client's part of the profile; while a save is in flight, folds into one repeat.
    static void SaveToServer(SaveCallback finishCallback);
    // The JSON text of the saved data object, keys in their fixed order.
    static std::string PrepareForSave();
    static void SaveFinished(Http::Response* response, bool isSuccess);

    // ---- defaults and expiry (profile_defaults.cpp) ----
    static void LoadDefaults();
    static bool GetTutorDefaultValue(Tutorials tutor);
    static void GetDoubleExpVehiclesList(const Json* list);
    // Drops the owned camouflages and decals whose time is up.
    static void RemoveExpiredBodykits();
    // Quits the game, as the action after an error message.
    static void AfterErrorInforming();
};
