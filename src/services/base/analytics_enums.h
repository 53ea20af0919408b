// `AnalyticsEnums`: the enumerations whose values name the parts of an analytics report; a value
// reaches the services as its friendly name (`EnumExtensions::ToFriendlyString`). Plain values.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

namespace AnalyticsEnums {

// The broad kind of a report. Every number is written out, so inserting a value does not shift the
// others; 9, 32 and 33 belong to no enumerator.
enum class Category : std::int32_t {
    // The categories ending in Buying also serve as purchase types: `AnalyticsBuyingParameters`
    // drops that word, so `ConsumableKitBuying` becomes "Consumable Kit". Renaming one therefore
    // changes the reported type.
    None = 0, NicknameChanging = 1, FuelBuying = 2, VehicleBuying = 3, ModuleBuying = 4, ModuleDeliveryBuying = 5,
    LevelUp = 6, CamouflageBuying = 7, StickerBuying = 8, FacebookIntegration = 10, JoinBattle = 11, LeaveBattle = 12,
    PickedUpBonus = 13, RespawnHastenBuying = 14, RespawnBonusBuying = 15, GameProlongationBuying = 16,
    SilverEarnedInBattle = 17, GoldEarnedInBattle = 18, ExperienceEarnedInBattle = 19, Quest = 20, RewardForQuest = 21,
    RewardForAllQuest = 22, SpecialOffer = 23, Advertisement = 24, Tutorials = 25, BattleLessons = 26,
    NetDisconnect = 27, ChooseServer = 28, RewardedVideo = 29, ConsumableUsage = 30, ConsumableBuying = 31,
    DailyBonus = 34, FortuneWheel = 35, ConsumableKitBuying = 36,
};
// Repeats the enumerators by name without their numbers, so a new category has to be entered in
// both places.
KR_ENUM_NAMES(Category, None, NicknameChanging, FuelBuying, VehicleBuying, ModuleBuying, ModuleDeliveryBuying, LevelUp,
              CamouflageBuying, StickerBuying, FacebookIntegration, JoinBattle, LeaveBattle, PickedUpBonus,
              RespawnHastenBuying, RespawnBonusBuying, GameProlongationBuying, SilverEarnedInBattle,
              GoldEarnedInBattle, ExperienceEarnedInBattle, Quest, RewardForQuest, RewardForAllQuest, SpecialOffer,
              Advertisement, Tutorials, BattleLessons, NetDisconnect, ChooseServer, RewardedVideo, ConsumableUsage,
              ConsumableBuying, DailyBonus, FortuneWheel, ConsumableKitBuying)

enum class Action : std::int32_t {
    // What happened to the subject of a report. The numbers run from 0 to 27 without a gap.
    None = 0, ClosedWindow = 1, Bought = 2, NotEnoughMoney = 3, Cancelled = 4, Succeed = 5, Failed = 6,
    GotViaFacebookInvitation = 7, GotViaMoimirInvitation = 8, GotViaOdnoklassnikiInvitation = 9,
    GotViaVKAndroidInvitation = 10, GotViaVKWebGLInvitation = 11, GotViaVKiOSInvitation = 12, Completed = 13,
    // The LeftBattle values tell apart the ways out of a battle. `AttributionDispatcher` sends the
    // text "LeftBattleDisconnected" as a literal of its own, so a rename here has to be carried
    // over there.
    LeftBattleManually = 14, LeftBattleInactive = 15, LeftBattleTimeouted = 16, LeftBattleDisconnected = 17,
    LeftBattlePaused = 18, LeftBattleForSecondEnter = 19, LeftBattleCompletedTutorial = 20,
    LeftBattleUnknownCause = 21, Finished = 22, Skipped = 23, Displayed = 24, Clicked = 25, Taken = 26, Rolled = 27,
};
KR_ENUM_NAMES(Action, None, ClosedWindow, Bought, NotEnoughMoney, Cancelled, Succeed, Failed, GotViaFacebookInvitation,
              GotViaMoimirInvitation, GotViaOdnoklassnikiInvitation, GotViaVKAndroidInvitation,
              GotViaVKWebGLInvitation, GotViaVKiOSInvitation, Completed, LeftBattleManually, LeftBattleInactive,
              LeftBattleTimeouted, LeftBattleDisconnected, LeftBattlePaused, LeftBattleForSecondEnter,
              LeftBattleCompletedTutorial, LeftBattleUnknownCause, Finished, Skipped, Displayed, Clicked, Taken, Rolled)

enum class Label : std::int32_t { None = 0, Accepted = 1, Rejected = 2, ForReward = 3, Default = 4, PlayerLevel = 5 };
// `PlayerLevel` exists in `Label` as 5 and in `Subject` as 10. The scoped enumerations keep them
// apart, but a number cast to the wrong one silently means something else.
KR_ENUM_NAMES(Label, None, Accepted, Rejected, ForReward, Default, PlayerLevel)

enum class Subject : std::int32_t {
    // Names what the text beside it refers to, and can stand on the action side or the label side:
    // `AwardAnalytics` uses `PlayerLevel` as the action of a level event and as the label of a
    // quest event. The number 5 belongs to no enumerator.
    None = 0, VehicleID = 1, ModuleType = 2, CamouflageID = 3, StickerID = 4, MapName = 6, Quest = 7, Tutorial = 8,
    BattleLesson = 9, PlayerLevel = 10, GoldAmount = 11, SilverAmount = 12, ExperienceAmount = 13, BonusType = 14,
    // Bands for small counts, with both ends included: 5 belongs to `From2To5`, 6 to `From6To10`,
    // 25 to `From11To25` and 26 to `MoreThan25`.
    From0To1 = 15, From2To5 = 16, From6To10 = 17, From11To25 = 18, MoreThan25 = 19, From0To1000 = 20,
    // The bands for larger amounts start one past the previous end: 1000 still belongs to
    // `From0To1000`, 1001 to the next, and 4001 is the first in `MoreThan4000`.
    From1001To2000 = 21, From2001To3000 = 22, From3001To4000 = 23, MoreThan4000 = 24, FreeVehicle = 25,
    VideoAds = 26, AdNetwork = 27, KrovalGames = 28, NetDisconnectCause = 29, GameMode = 30, Region = 31, State = 32,
    ConsumableID = 33, Day = 34, Reward = 35, KitID = 36, QualityLevel = 37,
};
KR_ENUM_NAMES(Subject, None, VehicleID, ModuleType, CamouflageID, StickerID, MapName, Quest, Tutorial, BattleLesson,
              PlayerLevel, GoldAmount, SilverAmount, ExperienceAmount, BonusType, From0To1, From2To5, From6To10,
              From11To25, MoreThan25, From0To1000, From1001To2000, From2001To3000, From3001To4000, MoreThan4000,
              FreeVehicle, VideoAds, AdNetwork, KrovalGames, NetDisconnectCause, GameMode, Region, State,
              ConsumableID, Day, Reward, KitID, QualityLevel)

enum class Screens : std::int32_t { Battle = 0, Eula = 1, EnterName = 2, RateThisGame = 3 };
// There is no None here: 0 is `Battle`, so a zero-initialised value already names a real screen.
KR_ENUM_NAMES(Screens, Battle, Eula, EnterName, RateThisGame)

enum class SocialPostCategory : std::int32_t {
    // As with the screens, 0 is a real value and cannot be used to mean that no category is set.
    StartPlaying = 0, NewLevelReached = 1, NewRecord = 2, NewRecordExperience = 3, Acheivement = 4,
};
KR_ENUM_NAMES(SocialPostCategory, StartPlaying, NewLevelReached, NewRecord, NewRecordExperience, Acheivement)

}  // namespace AnalyticsEnums
