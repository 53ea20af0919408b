// The settings part of `GameData`: the tunable settings of the whole client with their values
// before the server's options arrive (the options overwrite most of them), and the battle mode
// the player chooses in the hangar. `GameData` derives from it, so callers read
// `GameData::maxPlayers`. Static; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/core/enum_names.h"
#include "src/data/price.h"

class GameSettings {
public:
    enum class GameMode : std::int32_t { Unknown = 0, Deathmatch = 1, Team = 2 };
    KR_ENUM_NAMES_IN_CLASS(GameMode, Unknown, Deathmatch, Team)

    using Price = ProfileInfo::Price;

    // The modes the server allows; none until the options load.
    inline static std::optional<std::vector<GameMode>> gameModes;
    inline static bool isBlackFriday = false;

    inline static bool isConsumableEnabled = false;
    inline static std::int32_t consumablesInventoryCapacity = 3;
    inline static std::int32_t consumablesSuperWeaponInventoryCapacity = 1;
    inline static std::int32_t tankIndicatorUsedConsumableShowingTime = 2;
    inline static std::int32_t minPlayersForBattleStart = 1;
    inline static std::int32_t maxPlayers = 10;
    inline static std::int32_t minPlayers = 4;
    inline static std::int32_t respawnTime = 10;
    inline static float maxInactivityTime = 60.0f;
    inline static std::int32_t hastenPrice = 1;
    inline static float shellHitSyncInterval = 0.3f;
    inline static std::int32_t chatMinAccessLevel = 3;
    inline static std::int32_t chatMinComplainLevel = 9;
    inline static bool chatIsComplaintsEnabled = true;
    inline static std::int32_t chatModeratorAvailableBanTime = 3600;
    inline static float ClanmateScoreBonusRatio = 0.5f;
    inline static float ClanmateSilverBonusRatio = 0.5f;
    inline static std::int32_t accountManagementMinLevel = 4;
    inline static std::string localizationStamp;
    inline static std::int32_t battleChatPanelItemsMaxCount = 3;
    inline static std::int32_t battleChatPanelItemLiveTime = 10;
    inline static std::int32_t battleChatMessageSendInterval = 15;
    inline static float pingDetectionPeriod = 8.0f;
    inline static float pingDetectionInterval = 1.0f;
    inline static float intervalCP = 1.0f;
    inline static float intervalAP = 30.0f;
    inline static float timeMP = 3.0f;
    inline static std::int32_t deltaAP = 30;
    inline static std::int32_t maxPingToSwitchMaster = 500;
    inline static bool isAnalyticsServiceEnabled = false;
    inline static std::int32_t playerSandboxLevel = 6;
    inline static bool isReconnectEnabled = true;
    inline static float reconnectTimeout = 45.0f;
    // The battle's own crit and normal damage ratios until the options say otherwise.
    inline static float critDamageRatio = 1.31f;
    inline static float normDamageRatio = 0.71f;
    inline static bool isBotsEnabled = true;
    inline static float botLifetime = 0.0f;
    inline static std::int32_t minBotCount = 3;
    inline static std::int32_t maxBotCount = 3;
    inline static std::int32_t minBotEngageDelay = 5;
    inline static std::int32_t maxBotEngageDelay = 5;
    inline static std::int32_t targetHumanChance = 70;
    inline static bool divideMobilePlayers = false;
    inline static std::int32_t levelUpAwardCoefficientSilver = 0;
    inline static float levelUpAwardCoefficientGold = 0.0f;
    inline static float speedRatio = 0.0f;
    inline static float odometerRatio = 0.0f;
    inline static std::int32_t fuelForInvite = 10;
    inline static std::int32_t refuellingTime = 60;
    inline static bool isAwardForRateGameEnabled = false;
    inline static std::optional<Price> awardForRateGame = Price::Silver(5000);
    inline static bool isBonusForSocialActivityEnabled = false;
    inline static std::optional<Price> awardForSocialActivity = Price::Gold(50);
    inline static std::optional<Price> socialActivationReward = Price::Gold(7);
    inline static std::optional<Price> changeNickPrice = Price::Gold(10);
    inline static std::int32_t hideScoresTillLevel = 15;
    inline static std::int32_t maxClanMembers = 10;
    inline static float battleDuration = 300.0f;
    inline static float prolongTimeAddition = 180.0f;
    inline static float goldRushMinTime = 30.0f;
    inline static std::int32_t maxPing = 300;
    inline static std::int32_t maxMasterPing = 300;
    // Read and written directly: these settings are their own accessors.
    inline static float BattleRoomLifetime = 1.0f;
    inline static bool IsProlongTimeEnabled = false;
    inline static float ProlongTimeShow = 0.0f;
    inline static bool IsGoldRushEnabled = false;
    inline static bool AllowBackgroundConnection = false;
    inline static float FreeVehicleCamoGain = 0.0f;
    // Start-up has applied the server's answer: once a run.
    inline static bool serverDataReceived = false;

    static float BattleDuration() { return battleDuration; }
    static float GoldRushMinTime() { return goldRushMinTime; }
    static float ProlongTimeAddition() { return prolongTimeAddition; }
    // `maxMasterPing` while this client is the room's master, else `maxPing`.
    static std::int32_t MaxPing();

    static GameMode Mode() { return gameMode; }
    // Deathmatch until the battle tutorial is done; a mode the server does not allow becomes the
    // first allowed one (Deathmatch when none are). Sends GameModeChanged when the mode changes.
    static void SetMode(GameMode mode);
    static constexpr GameMode DefaultGameMode() { return GameMode::Deathmatch; }
    static bool IsTeamMode() { return gameMode == GameMode::Team; }
    static bool IsMode(GameMode mode) { return gameMode == mode; }
    // "lbl{0}Mode" with the mode's name.
    static std::string GameModeLocalizationKey();

private:
    inline static GameMode gameMode = GameMode::Deathmatch;
};
