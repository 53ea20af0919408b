// The options part of `GameData`: what only the server's options document brings (sale and
// offer switches, social images, daily bonus and wheel records, tournament awards, service keys,
// cross-promotion offers, the raw sections the subsystems above read). `GameData` derives from it, so
// callers write `GameData::offersEndTime`. Static; written on the main thread while the options
// load, read afterwards. The keys of the offer-wall and push services are secrets: never log them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "src/core/json_prefs.h"

class DailyBonusInfo;
class RoulettItemInfo;
class GameOffer;

class GameOptions {
public:
    inline static bool isFreeSandboxRespawn = false;
    inline static bool countryFlagsIsOn = true;

    // End of the current sale, Unix seconds on the corrected server clock; -1 none.
    inline static std::int64_t offersEndTime = -1;
    // Switch per special hangar object, by the option's key.
    inline static std::map<std::string, bool> offerCheckboxes;

    // Group and page ids per social network, and the images of wall posts.
    inline static Json socialGroups = Json::object();
    inline static Json vkImagesAchievements = Json::object();
    inline static Json vkImagesLevels = Json::array();

    inline static std::vector<std::shared_ptr<DailyBonusInfo>> dailyBonusInfos;
    inline static std::vector<std::shared_ptr<RoulettItemInfo>> roulettItems;
    inline static std::int32_t roulettAttemptsCount = 0;

    // A reader over a copy of the tournament awards section; null until the options load.
    inline static std::shared_ptr<JsonPrefs> tournamentAwardsJSONPrefs;
    inline static std::int64_t weeklyTournamentEndTime = 0;

    // The options' map list as sent.
    inline static Json mapsList = Json::array();

    inline static bool isOfferWallEnabled = false;
    inline static std::int32_t adsFreeDaysQuantity = 0;
    inline static std::string offerWallAndroidSdkKey;
    inline static std::string offerWallAndroidGcmSenderId;
    inline static std::string offerWallIosSdkKey;
    inline static std::string pushAppCode;
    inline static std::string pushFCMSenderId;

    // The maker's other titles, in the options' order.
    inline static std::vector<std::shared_ptr<GameOffer>> gamesOffers;
    // The daily tasks section, read whole by the quests page.
    inline static Json questsOptionsDict = Json::object();
};
