/*
 * Describes the stored profile as rows that tie a JSON key to a static profile member and its
 * default. The accessors hand out these rows singly or in groups, and Saved assembles the list of
 * what is written. Values that need converting or are worked out at saving time use custom rows
 * with a write function and no read function. Several rows are shared between the groups and the
 * saved list, so a change to one shows in both places.
 */
#include "src/data/profile_fields.h"

#include <iterator>
#include <vector>

#include "platform/engine/json_text.h"
#include "src/core/number_text.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_battle_stats.h"
#include "src/data/profile_hangar.h"
#include "src/data/profile_info.h"

namespace {

using P = ProfileInfo;

// The default of -1 for the balances differs from an honest 0, so an absent balance can be told
// from an empty one.
const JsonField kGold{"Gold", P::gold, -1};
const JsonField kSilver{"Silver", P::silver, -1};
const JsonField kFuel{"Fuel", P::fuel, -1.0};
const JsonField kMaxFuel{"MaxFuel", P::maxFuel, -1};
const JsonField kLanguageIndex{"LanguageIndex", P::languageIndex, 0};
// Named separately because it serves both the awards and the saved list; one definition keeps key
// and member the same in each.
const JsonField kAchievements = JsonField::Object("Achievements", P::savedAchievements);
const JsonField kLaunchesCount{"LaunchesCount", P::launchesCount, 1};
const JsonField kLastMapId{"LastMapId", P::lastMapId, 0};

// The first row reads the status that WriteVipStatus wrote under the same key. The two rates are
// not in the saved list.
const JsonField kVipRates[] = {
    {"LastSessionVipStatus", P::LastSessionVipStatus, false},
    JsonField::Current("VipSilverRate", P::vipSilverRate),
    JsonField::Current("VipExpRate", P::vipExpRate),
};

// Copies kAchievements, so that constant must stay defined above: constants of one source file are
// initialised from top to bottom.
const JsonField kAwards[] = {
    {"LastLevelUpAward", P::lastLevelUpAward, 1},
    kAchievements,
    JsonField::Object("DailyTasks", P::questsDict),
};

// Saved appends this whole table, so a setting added here is written as well, with no second entry
// to make.
const JsonField kControls[] = {
    {"Invert", P::isInvert, false},
    {"SliderControl", P::isSliderControl, true},
    {"FireOnDoubleTap", P::isFireOnDoubleTap, false},
    {"HideMyFlag", P::isHideMyFlag, false},
    {"PushForDailyBonus", P::isPushForDailyBonus, true},
    {"PushForUpgrade", P::isPushForUpgrade, true},
    {"PushForFuel", P::isPushForFuel, true},
    {"VoiceDisabled", P::isVoiceDisabled, false},
    {"AvatarOption", P::avatarOption, 0},
    {"ControlOption", P::controlOption, 0},
    {"AutoAimingType", P::autoAimingType, 1},
};

// Of these rows only the launch count and the last map are also in the saved list; the others are
// not written back by it. The defaults of true matter: without its key the gold kit award counts
// as already obtained.
const JsonField kProgress[] = {
    kLaunchesCount,
    {"NextDayServerTime", P::nextDayServerTime, 0.0},
    {"DailyBattleBonus/day", P::dailyBonusDay, 0},
    {"DailyBattleBonus/missed", P::dailyBonusMissed, 0},
    {"DailyBattleBonus/isAvailable", P::dailyBonusIsAvailable, false},
    {"GoldKitAwardIsObtained", P::goldKitAwardIsObtained, true},
    {"GoldKitAwardVal", P::goldKitAwardVal, 0},
    {"IsSocialActivated", P::isSocialActivated, false},
    kLastMapId,
    {"NickEntered", P::nickEntered, true},
    {"NickRejected", P::nickRejected, true},
    {"DaysInARow", P::daysInARow, 0},
    {"RatedForBonus", P::ratedForBonus, false},
    {"IsGameRated", P::isGameRated, false},
    {"UnreadMessages", P::unreadMessages, 0},
};

std::string Key(std::string_view key) { return std::string(key); }

// Writes the key in any case: a null list gives an empty array, and ids 3 and 7 give [3, 7].
void WriteIdList(Json& object, std::string_view key, const std::vector<std::int32_t>* ids) {
    Json list = Json::array();
    if (ids != nullptr) {
        for (const std::int32_t item : *ids) list.push_back(item);
    }
    object[Key(key)] = std::move(list);
}

// Taking the member as a template argument makes each use a plain function with the same signature
// as the other writers, so it can be put in a row without a capture.
template <std::vector<std::int32_t>& member>
void WriteIds(Json& object, std::string_view key) {
    WriteIdList(object, key, &member);
}

template <InventorySlots& member>
void WriteSlots(Json& object, std::string_view key) {
    // The slots sit behind a pointer that may be null, which WriteIdList turns into an empty
    // array.
    WriteIdList(object, key, member.get());
}

// Every tutorial by name, done or not.
void WriteTutorials(Json& object, std::string_view key) {
    Json tutorials = Json::object();
    // Keyed by name, so renaming a tutorial changes the stored key.
    for (const auto& [tutorial, done] : P::accomplishedTutorials) tutorials[EnumNames::Name(tutorial)] = done;
    object[Key(key)] = std::move(tutorials);
}

// The settings' calibration when they are there, since the settings page holds the newest one.
void WriteAcceleration(Json& object, std::string_view key) {
    const engine::Vector3 acceleration =
        UpwardLink<ProfileHangar>::Get().SettingsAcceleration().value_or(P::initialAcceleration);
    object[Key(key)] = {{"x", NumberText::FloatAsDouble(acceleration.x)},
                        {"y", NumberText::FloatAsDouble(acceleration.y)},
                        {"z", NumberText::FloatAsDouble(acceleration.z)}};
}

// A JSON object carried as text inside the data object.
void WriteBattleStatistics(Json& object, std::string_view key) {
    object[Key(key)] = UpwardLink<ProfileBattleStats>::Get().OverallBattleStatsJson();
}

// For the server only: the load rebuilds the tutorials from "CompletedTutorials".
void WriteTutorialIndex(Json& object, std::string_view key) { object[Key(key)] = P::TutorialIndex(); }

// The mode is stored as its number, unlike the tutorials, so renumbering the modes changes the
// meaning of saved data.
void WriteGameMode(Json& object, std::string_view key) { object[Key(key)] = EnumNames::Number(GameData::Mode()); }

// The VIP state of this run, which the next run's load reads into `LastSessionVipStatus`.
void WriteVipStatus(Json& object, std::string_view key) { object[Key(key)] = P::IsPlayerVIP(); }

}  // namespace

namespace ProfileFields {

const JsonField& Gold() { return kGold; }
const JsonField& Silver() { return kSilver; }
const JsonField& Fuel() { return kFuel; }
const JsonField& MaxFuel() { return kMaxFuel; }
const JsonField& LanguageIndex() { return kLanguageIndex; }

// These spans view arrays that live as long as the program, so callers may keep them.
std::span<const JsonField> VipRates() { return kVipRates; }
std::span<const JsonField> Awards() { return kAwards; }
std::span<const JsonField> Controls() { return kControls; }
std::span<const JsonField> Progress() { return kProgress; }

std::span<const JsonField> Saved() {
    // Built once, on the first call, and then kept, which is why the returned span stays valid.
    // The rows hold writers and not values, so each saving still sees the profile as it is at that
    // moment.
    static const std::vector<JsonField> saved = [] {
        std::vector<JsonField> rows = {
            kGold,
            kSilver,
            kFuel,
            kMaxFuel,
            JsonField::Custom("DoubleExpTanks", nullptr, WriteIds<P::doubleExpVehicles>),
            JsonField::Custom("CompletedTutorials", nullptr, WriteTutorials),
            JsonField::Custom("InitialAcceleration", nullptr, WriteAcceleration),
            JsonField::Custom("OverallBattleStatisticsJson", nullptr, WriteBattleStatistics),
            kLaunchesCount,
            JsonField::Custom("TutorialIndex", nullptr, WriteTutorialIndex),
            kAchievements,
            JsonField::Custom("ConsumableInventoryPanelItems", nullptr, WriteSlots<P::consumableInventoryPanelItems>),
            JsonField::Custom("SuperWeaponsInventoryPanelItems", nullptr, WriteSlots<P::superWeaponsInventoryPanelItems>),
        };
        // The control settings go in between the fixed rows above and the last few below.
        rows.insert(rows.end(), std::begin(kControls), std::end(kControls));
        // The VIP status has its own writer here because the row in kVipRates is tied to the
        // previous run's status and would store that again.
        rows.insert(rows.end(), {
                                    kLanguageIndex,
                                    JsonField::Custom("GameMode", nullptr, WriteGameMode),
                                    kLastMapId,
                                    JsonField::Custom("LastSessionVipStatus", nullptr, WriteVipStatus),
                                });
        return rows;
    }();
    return saved;
}

}  // namespace ProfileFields
