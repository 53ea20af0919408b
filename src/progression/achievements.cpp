/*
 * Works out the earned achievements from the profile and the battle statistics, and keeps them in
 * `ProfileInfo::savedAchievements` as name and flag. After a hangar start it removes unknown and
 * no longer earned names, adds new ones as false, and then signs in. A successful sign-in sends
 * the score and loads the service's records, which correct the flags. A routine then reports the
 * entries still false, waits until `achievementsToReport` is empty and saves the profile. The
 * saved map and that list are static state shared by all these steps, so service answers can
 * update them without the component.
 */
#include "src/progression/achievements.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/core/dispatcher.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/social/social_settings.h"
#include "src/startup/localizer.h"

KR_COMPONENT(Achievements);

namespace {

using Id = AchievementsIds::Id;

// For level achievements the enum value is the level itself, from 2 up to this one. `LevelOf` and
// the loop in `CheckForCompletedAchievements` both cast between the two and depend on that.
constexpr std::int32_t kMaxLevelAchievement = 36;

// A threshold of an all-time statistic and the achievement it earns, highest first per key.
struct StatAchievement {
    const char* key;
    std::int32_t threshold;
    Id id;
};

// Rows are checked independently, so a higher result also earns the lower ones: a `MaxKillsInARow`
// of 3 gives Killer and Annihilator but not Terminator. Each id has one row, which lets
// `DeleteUnearnedAchievements` stop at the first match.
constexpr std::array kStatAchievements{
    StatAchievement{"MaxKillsInARow", 4, Id::Terminator},     StatAchievement{"MaxKillsInARow", 3, Id::Killer},
    StatAchievement{"MaxKillsInARow", 2, Id::Annihilator},    StatAchievement{"TotalMileage", 1000000, Id::Wanderer},
    StatAchievement{"TotalMileage", 100000, Id::Traveler},    StatAchievement{"TotalMileage", 10000, Id::Scout},
    StatAchievement{"BattlesCount", 1000, Id::Professional},  StatAchievement{"BattlesCount", 100, Id::Experienced},
    StatAchievement{"BattlesCount", 10, Id::Newbie},          StatAchievement{"TotalPlayedTime", 360000, Id::Colonel},
    StatAchievement{"TotalPlayedTime", 36000, Id::Sergeant},  StatAchievement{"TotalPlayedTime", 3600, Id::Soldier},
};

// Days in a row and what they earn: 30 days give Admirer and Gamer. `DeleteUnearnedAchievements`
// has no rule for these, so they stay once the streak ends.
constexpr std::array kStreakAchievements{std::pair{50, Id::Fan}, std::pair{30, Id::Admirer}, std::pair{10, Id::Gamer}};

// A statistic the stored profile lacks counts as 0 rather than stopping the check.
std::int32_t StatOrZero(const BattleStatisticsManager::Stats& stats, std::string_view key) {
    const auto found = stats.find(key);
    return found != stats.end() ? found->second : 0;
}

bool SavedAs(const Json& saved, bool value) {
    // Numbers are accepted as flags too, any nonzero one being true. A value of another type, such
    // as null or a string, matches neither true nor false, so such an entry is not picked for
    // reporting.
    return saved.is_boolean() ? saved.get<bool>() == value : saved.is_number() && (saved.get<double>() != 0) == value;
}

// The level a "ReachedLevelN" name stands for, or none.
std::optional<std::int32_t> LevelOf(Id id) {
    const auto value = static_cast<std::int32_t>(id);
    if (value >= static_cast<std::int32_t>(Id::ReachedLevel2) && value <= kMaxLevelAchievement) return value;
    return std::nullopt;
}

}  // namespace


void Achievements::Awake() {
    s_instance = this;
    Dispatcher::Subscribe(EventId::AfterHangarInit, Dispatcher::EventSubscribeHandler(this, &Achievements::OnAfterHangarInit),
                          Dispatcher::NORMAL_PRIORITY);
}

void Achievements::Start() {
    if (AchievementsIds::CurrentPlayService() != AchievementsIds::PlayServiceType::Disabled) return;
    // Sent before the component is destroyed; its `OnDestroy` then takes back the subscription
    // made in `Awake`.
    Dispatcher::SendLocalEvent(EventId::GameCenterDisabled);
    engine::Object::Destroy(this);
}

void Achievements::OnDestroy() {
    // The handler is built again from the same object and method so that it matches the one
    // subscribed in `Awake`.
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, Dispatcher::EventSubscribeHandler(this, &Achievements::OnAfterHangarInit));
    // Cleared only if it still points here, so that a newer instance that registered itself keeps
    // its place.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void Achievements::OnAfterHangarInit(EventId, EventInfo*) {
    // The order matters. Unknown names go before the rules are applied, and sign-in comes last
    // because an already signed-in player goes straight on to reporting, which works from the
    // saved map.
    AchievementsIds::Init();
    CheckForDeadAchievementIds();
    CheckForCompletedAchievements();
    AuthenticateIfNeeded();
}

void Achievements::AddAchievment(Id id) {
    Json& saved = ProfileInfo::savedAchievements;
    if (!saved.is_object()) saved = Json::object();
    const std::string name = EnumNames::Name(id);
    // An existing entry keeps its flag; resetting a confirmed one to false would report it again.
    if (!saved.contains(name)) saved[name] = false;
}

void Achievements::CheckForDeadAchievementIds() {
    Json& saved = ProfileInfo::savedAchievements;
    if (!saved.is_object()) {
        saved = Json::object();
        return;
    }
    // Names are collected first and erased afterwards, because erasing inside the loop would
    // invalidate its iterator.
    std::vector<std::string> dead;
    for (const auto& [name, value] : saved.items()) {
        if (!EnumNames::FindName<Id>(name, false)) dead.push_back(name);
    }
    for (const std::string& name : dead) saved.erase(name);
}

// Takes back entries whose level or statistic is below what they need, whether confirmed or not.
// Entries without such a rule, like Survivor and the streak ones, are left alone.
void Achievements::DeleteUnearnedAchievements() {
    Json& saved = ProfileInfo::savedAchievements;
    if (!saved.is_object()) return;
    const auto& overall = BattleStatisticsManager::OverallBattleStats();
    std::vector<std::string> unearned;
    for (const auto& [name, value] : saved.items()) {
        const std::optional<Id> id = AchievementsIds::FindAchieveIdFromEnumString(name);
        if (!id) continue;
        if (const auto level = LevelOf(*id)) {
            // With the profile at level 5, a saved achievement for level 7 is removed and the one
            // for level 5 stays.
            if (ProfileInfo::Level() < *level) unearned.push_back(name);
            continue;
        }
        const auto rule = std::find_if(kStatAchievements.begin(), kStatAchievements.end(),
                                       [&](const StatAchievement& a) { return a.id == *id; });
        if (rule == kStatAchievements.end()) continue;
        const auto stat = overall.find(rule->key);
        // A missing statistic removes nothing, unlike in the check for new achievements, where it
        // counts as 0. A `BattlesCount` of 9 removes Newbie; no `BattlesCount` at all keeps it.
        if (stat != overall.end() && stat->second < rule->threshold) unearned.push_back(name);
    }
    for (const std::string& name : unearned) saved.erase(name);
}

void Achievements::CheckForCompletedAchievements() {
    DeleteUnearnedAchievements();
    const auto& battle = BattleStatisticsManager::BattleStats();
    // Survivor looks at the battle statistics, not the all-time ones. A missing `Deaths` counts as
    // 0 and passes, while a missing `ProperEndBattle` also counts as 0 and fails.
    if (StatOrZero(battle, "ProperEndBattle") == 1 && BattleStatisticsManager::isRoomFull && StatOrZero(battle, "Deaths") == 0) {
        AddAchievment(Id::Survivor);
    }
    const auto& overall = BattleStatisticsManager::OverallBattleStats();
    for (const StatAchievement& rule : kStatAchievements) {
        if (StatOrZero(overall, rule.key) >= rule.threshold) AddAchievment(rule.id);
    }
    for (const auto& [days, id] : kStreakAchievements) {
        if (ProfileInfo::daysInARow >= days) AddAchievment(id);
    }
    if (ProfileInfo::Level() <= kMaxLevelAchievement) {
        // At level 5 this adds the achievements with values 2 to 5; at level 1 it adds none.
        for (std::int32_t level = 2; level <= ProfileInfo::Level(); ++level) AddAchievment(static_cast<Id>(level));
    }
}

void Achievements::AuthenticateIfNeeded(AuthCallback callback) {
    if (engine::Debug::isDebugBuild()) {
        engine::Debug::LogError(
            "Sign-in to the Google Play Games service is disabled in development builds: they are not signed with the release key.");
        return;
    }
    if (GameTitles::IsGame(Game::AmazonBuild) || GameTitles::IsGame(Game::XiaomiBuild) || !ProfileInfo::IsBattleTutorialCompleted()) {
        return;
    }
    sdk::PlayGames& service = sdk::PlayGames::Current();
    if (!service.HasLocalUser()) {
        engine::Debug::LogError("The game service has no local user: achievements will be disabled.");
        if (callback) callback(false);
        return;
    }
    // A player who is already signed in still goes through the score, loading and reporting steps,
    // so achievements added since the last run get sent.
    if (service.LocalUserAuthenticated()) {
        OnSuccessfullAuthentication();
        if (callback) callback(true);
        return;
    }
    // The service is activated once per component, however often sign-in is tried.
    if (!m_activated) {
        service.Activate();
        m_activated = true;
    }
    // The answer can come after the component is gone, so the lambda holds a `Ref` and checks it
    // before use instead of capturing `this`.
    service.Authenticate([self = engine::Ref<Achievements>(this), callback = std::move(callback)](bool success) {
        // The caller hears the result first, before the scene check, so it gets an answer even
        // when the player has left the hangar.
        if (callback) callback(success);
        // Outside the hangar even a successful sign-in goes no further; the next hangar start runs
        // the chain again.
        if (!GameTitles::IsHangarScene()) {
            engine::Debug::LogError("Ignore social authenticating, bacause we are not in hangar.");
            return;
        }
        if (!success) {
            engine::Debug::LogError("Achievments.AuthenticateIfNeeded(). Auth FAILED !!!");
            return;
        }
        if (Achievements* achievements = self.Get()) achievements->OnSuccessfullAuthentication();
    });
}

void Achievements::OnSuccessfullAuthentication() {
    sdk::PlayGames& service = sdk::PlayGames::Current();
    const std::string board = AchievementsIds::GetLeaderboardId();
    // The score and the achievements are requested side by side. A failed score is only logged and
    // does not hold up the achievements.
    service.ReportScore(ProfileInfo::Experience(), board, [board](bool success) {
        engine::Debug::Log(fmt::format("Reporting Scores to leaderboard {0}. Result: {1}", board, success));
    });
    service.LoadAchievements([self = engine::Ref<Achievements>(this)](std::vector<sdk::PlayGamesAchievement> loaded) {
        if (Achievements* achievements = self.Get()) achievements->ProcessLoadedAchievements(loaded);
    });
}

void Achievements::ProcessLoadedAchievements(const std::vector<sdk::PlayGamesAchievement>& loaded) {
    Json& saved = ProfileInfo::savedAchievements;
    if (!saved.is_object()) saved = Json::object();
    for (const sdk::PlayGamesAchievement& record : loaded) {
        const std::optional<Id> id = AchievementsIds::GetAchievementIdFromStoreId(record.id);
        if (!id) continue;
        const std::string name = EnumNames::Name(*id);
        const auto entry = saved.find(name);
        // The service's records only correct entries the profile already has; they do not add
        // achievements.
        if (entry == saved.end()) continue;
        // The service has the last word: a completed record sets the flag to true, and an
        // uncompleted one turns a saved true back to false, so the routine below reports it again.
        if (record.completed) {
            *entry = true;
        } else if (SavedAs(*entry, true)) {
            *entry = false;
        }
    }
    if (engine::Debug::isDebugBuild()) {
        std::string lines = fmt::format("Got {0} achievements from {1}", loaded.size(), EnumNames::Name(AchievementsIds::CurrentPlayService()));
        for (const sdk::PlayGamesAchievement& record : loaded) {
            lines += fmt::format("\n \t{0} {1} {2} {3}", record.id, record.percentCompleted, record.completed, record.lastReportedDate);
        }
        engine::Debug::Log(lines);
    }
    // Started even when the service returned no records, since the profile may hold entries that
    // still have to be reported.
    StartRoutine(ReportAllAchievements());
}

engine::Routine Achievements::ReportAllAchievements() {
    achievementsToReport = {};
    // Names are resolved before any report goes out: one that has no store id would never be
    // answered and the run would never reach its save.
    std::vector<std::pair<std::string, std::string>> toReport;
    std::vector<std::string> unresolved;
    for (const auto& [name, value] : ProfileInfo::savedAchievements.items()) {
        // Only unconfirmed entries go out; those confirmed by the service or by an earlier report
        // are skipped.
        if (!SavedAs(value, false)) continue;
        const std::optional<Id> id = AchievementsIds::FindAchieveIdFromEnumString(name);
        std::string storeId = id ? AchievementsIds::GetAchievementIdFromDataDic(*id) : std::string();
        if (storeId.empty()) {
            unresolved.push_back(name);
            continue;
        }
        toReport.emplace_back(name, std::move(storeId));
    }
    if (!unresolved.empty()) {
        std::string names;
        for (const std::string& name : unresolved) names += (names.empty() ? "" : ", ") + name;
        engine::Debug::LogError(fmt::format("Achievements without a store id are not reported: {0}", names));
    }
    // The whole list is filled before the first report is sent. If an answer came at once and its
    // name were added only afterwards, nothing would remove that name and the wait below would not
    // end.
    for (const auto& [name, storeId] : toReport) achievementsToReport.push_back(name);
    for (const auto& [name, storeId] : toReport) ReportAchievement(name, storeId);
    // Failed reports leave the list too, so the wait ends once all have been answered. With
    // nothing to report, the loop is skipped and the profile is saved straight away.
    while (!achievementsToReport.empty()) {
        if (engine::Debug::isDebugBuild()) engine::Debug::Log("Waiting for achievements to save");
        co_yield engine::NextFrame{};
    }
    ProfileInfo::SaveToServer(nullptr);
}

void Achievements::ReportAchievement(const std::string& name, const std::string& storeId) {
    if (engine::Debug::isDebugBuild()) engine::Debug::Log(fmt::format("Start to report achievement {0}, storeCode = {1}", name, storeId));
    // Reports full progress, 100 percent. The lambda copies the name and touches only static
    // state, so it works even if the component has been destroyed meanwhile.
    sdk::PlayGames::Current().ReportProgress(storeId, 100.0, [name](bool success) {
        if (engine::Debug::isDebugBuild() && GameTitles::IsHangarScene()) {
            engine::Debug::Log(fmt::format("ReportAchievement {0}. Result: {1}", name, success));
        }
        // After a failure the flag stays false, so a later run reports the achievement again.
        if (success && ProfileInfo::savedAchievements.is_object()) ProfileInfo::savedAchievements[name] = true;
        // The name may be gone already, because a newer run replaces the list, so a missing one is
        // simply ignored.
        const auto pending = std::find(achievementsToReport.begin(), achievementsToReport.end(), name);
        if (pending != achievementsToReport.end()) achievementsToReport.erase(pending);
    });
}

void Achievements::ReportAchievementWeb(std::string_view name) {
    const std::optional<Id> id = EnumNames::FindName<Id>(name, true);
    if (!id) {
        engine::Debug::LogError("Achievement " + std::string(name) + " parsing failed.");
        return;
    }
    // Relies on the enum's order: the level achievements have values below Newbie.
    if (static_cast<std::int32_t>(*id) < static_cast<std::int32_t>(Id::Newbie)) return;
    // The title's name is its product name in this build.
    const std::string parameters[] = {EnumNames::Name(GameTitles::CurInterface())};
    SocialSettings::GetSocialService().PostAchievement(EnumNames::Name(*id),
                                                       Localizer::GetText(WebPostKey(*id), parameters));
}

std::string Achievements::WebPostKey(Id id) {
    // The flags are cleared so that the comparisons below see the bare title.
    const Game title = GameTitles::ClearGameFlags(GameTitles::CurrentGame());
    const char* prefix = "";
    if (title == Game::Vyndral || title == Game::Yorvath || title == Game::Gorvint) prefix = "YV";
    if (title == Game::Corvell) prefix = "CL";
    // For Corvell, Survivor gives "textCLSurvivorPost"; a title without a prefix gives
    // "textSurvivorPost".
    return fmt::format("text{0}{1}Post", prefix, EnumNames::Name(id));
}

void Achievements::ShowMyAchievments(ui::UIItem*) {
    sdk::PlayGames& service = sdk::PlayGames::Current();
    if (!service.HasLocalUser()) {
        engine::Debug::LogError("ShowMyAchievments: the game service has no local user.");
        return;
    }
    if (service.LocalUserAuthenticated()) {
        service.ShowAchievementsUI();
        return;
    }
    // The screen opens from the sign-in's answer. Where sign-in is not allowed the callback does
    // not run, so neither the screen nor the error below appears.
    AuthenticateIfNeeded([](bool success) {
        if (success) {
            sdk::PlayGames::Current().ShowAchievementsUI();
        } else {
            engine::Debug::LogError("Can't ShowMyAchievments! Auth failed!");
        }
    });
}

void Achievements::ShowMyLeaderboard(ui::UIItem*) {
    sdk::PlayGames& service = sdk::PlayGames::Current();
    if (!service.HasLocalUser()) {
        engine::Debug::LogError("ShowMyLeaderboard: the game service has no local user.");
        return;
    }
    if (engine::Debug::isDebugBuild()) {
        engine::Debug::Log(fmt::format("Show LEADERBOARD id = {0}, authorized = {1}!", AchievementsIds::GetLeaderboardId(),
                                       service.LocalUserAuthenticated()));
    }
    if (service.LocalUserAuthenticated()) {
        service.ShowLeaderboardUI();
        return;
    }
    // Works like the achievements screen: the leaderboard opens only after a successful sign-in.
    AuthenticateIfNeeded([](bool success) {
        if (success) {
            sdk::PlayGames::Current().ShowLeaderboardUI();
        } else {
            engine::Debug::LogError("Can't ShowMyLeaderboard! The leaderboard screen needs sign-in, which failed.");
        }
    });
}

std::optional<std::string> PlayGamesUser::UserId() const {
    const sdk::PlayGames& service = sdk::PlayGames::Current();
    // No value means "not signed in", so callers need not tell a real id from a leftover or blank
    // one.
    if (!service.LocalUserAuthenticated()) return std::nullopt;
    return service.LocalUserId();
}
