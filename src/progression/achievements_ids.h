// `AchievementsIds`: the catalogue that ties the 51 achievements to the store listings of every
// title and game service: the game service of the running platform, and the lookups from an
// achievement to its store id, from a store id back to the achievement and from a name to the
// achievement for the configured title. The ids are a data file ("Common/AchievementsIds") read on
// first use. Static; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "src/core/enum_names.h"
#include "src/data/game.h"

class AchievementsIds {
public:
    // Values 0 and 1 are not used; ReachedLevelN is N.
    enum class Id : std::int32_t {
        ReachedLevel2 = 2, ReachedLevel3, ReachedLevel4, ReachedLevel5, ReachedLevel6, ReachedLevel7, ReachedLevel8, ReachedLevel9, ReachedLevel10, ReachedLevel11, ReachedLevel12, ReachedLevel13, ReachedLevel14, ReachedLevel15, ReachedLevel16, ReachedLevel17, ReachedLevel18, ReachedLevel19, ReachedLevel20, ReachedLevel21, ReachedLevel22, ReachedLevel23, ReachedLevel24, ReachedLevel25, ReachedLevel26, ReachedLevel27, ReachedLevel28, ReachedLevel29, ReachedLevel30, ReachedLevel31, ReachedLevel32, ReachedLevel33, ReachedLevel34, ReachedLevel35, ReachedLevel36,
        Newbie, Experienced, Professional, Annihilator, Killer, Terminator, Soldier, Sergeant, Colonel,
        Gamer, Admirer, Fan, Scout, Traveler, Wanderer, Survivor,
    };
    KR_ENUM_NAMES_IN_CLASS(Id, ReachedLevel2, ReachedLevel3, ReachedLevel4, ReachedLevel5, ReachedLevel6, ReachedLevel7, ReachedLevel8, ReachedLevel9, ReachedLevel10, ReachedLevel11, ReachedLevel12, ReachedLevel13, ReachedLevel14, ReachedLevel15, ReachedLevel16, ReachedLevel17, ReachedLevel18, ReachedLevel19, ReachedLevel20, ReachedLevel21, ReachedLevel22, ReachedLevel23, ReachedLevel24, ReachedLevel25, ReachedLevel26, ReachedLevel27, ReachedLevel28, ReachedLevel29, ReachedLevel30, ReachedLevel31, ReachedLevel32, ReachedLevel33, ReachedLevel34, ReachedLevel35, ReachedLevel36,
                           Newbie, Experienced, Professional, Annihilator, Killer, Terminator, Soldier, Sergeant, Colonel,
                           Gamer, Admirer, Fan, Scout, Traveler, Wanderer, Survivor)

    enum class PlayServiceType : std::int32_t { Disabled = 0, GooglePlay = 1, IOSGameCenter = 2, MACGameCenter = 3, SocialNetworks = 4 };
    KR_ENUM_NAMES_IN_CLASS(PlayServiceType, Disabled, GooglePlay, IOSGameCenter, MACGameCenter, SocialNetworks)

    static constexpr const char* kIdsResource = "Common/AchievementsIds";

    // By the running platform; the two store builds on Android have none.
    static PlayServiceType CurrentPlayService();
    // Fills the two maps for the configured title and the current service, once it succeeds.
    static void Init();
    static bool IsInited() { return isInited; }
    // "" (logged) when the title or the service has none.
    static std::string GetLeaderboardId();
    // Each logs a key it lacks.
    static std::optional<Id> GetAchievementIdFromStoreId(std::string_view storeId);
    static std::optional<Id> GetAchieveIdFromEnumString(std::string_view name);
    // As above without the log line, for callers that report their misses together.
    static std::optional<Id> FindAchieveIdFromEnumString(std::string_view name);
    static std::string GetAchievementIdFromDataDic(Id id);

    // Back to the state before the first use (tests of another title or service).
    static void Reset();

private:
    inline static std::map<std::string, Id, std::less<>> storeIdToEnum;
    inline static std::map<std::string, Id, std::less<>> enumStringToEnum;
    inline static bool isInited = false;
};
