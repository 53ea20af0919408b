/*
 * Pays awards for levels, leagues and daily quests, each guarded by a saved marker so that it is
 * not paid again. AnswerAward picks the function for the path. That function checks its conditions
 * and refuses before it pays, then moves the marker, adds the money and reports the new values as
 * "profileChanges". The amounts come from the options or, for a single quest, from the quest
 * itself.
 */
#include "tools/devserver/award_routes.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "tools/devserver/daily_quests.h"
#include "tools/devserver/player_records.h"
#include "tools/devserver/player_table.h"
#include "tools/devserver/store.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// The server's error for parameters it cannot take.
constexpr int kInvalidParameters = 1000;

// Gives the fallback for a non-object or a missing key, and also for a fraction or a number in
// text: neither "5" nor 5.0 counts as 5.
std::int64_t Integer(const Json& object, const char* key, std::int64_t fallback) {
    if (!object.is_object()) return fallback;
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<std::int64_t>() : fallback;
}

// Empty for anything but a string, so callers can compare without a type check. The cast to
// unsigned char keeps std::tolower defined for bytes above 127.
std::string Lower(const Json& value) {
    std::string text = value.is_string() ? value.get<std::string>() : std::string();
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Gold is the integer 1, the text "1" or "gold" in any case; everything else, a missing currency
// included, is silver.
bool IsGold(const Json& price) {
    const auto currency = price.find("currency");
    if (currency == price.end()) return false;
    if (currency->is_number_integer()) return currency->get<int>() == 1;
    return Lower(*currency) == "gold" || Lower(*currency) == "1";
}

// Pays `price` ({"value", "currency"}) and puts the new totals into `changes`.
void Pay(PlayerTable& players, std::int64_t player, const Json& price, Json& changes) {
    const std::int64_t value = Integer(price, "value", 0);
    const PlayerTable::Money money = IsGold(price) ? players.Award(player, 0, value) : players.Award(player, value, 0);
    changes["Silver"] = money.silver;
    changes["Gold"] = money.gold;
}

// Returns the award of the first entry that fits the league, or null when there is none. The
// pointer leads into `options`, so it holds only while those stay unchanged. The contains checks
// come before operator[], which on a const object requires the key to exist.
const Json* LeagueAward(const Json& options, const char* table, int league) {
    const Json* section = options.contains("Leagues") ? &options["Leagues"] : nullptr;
    if (section == nullptr || !section->contains(table) || !(*section)[table].is_array()) return nullptr;
    for (const Json& model : (*section)[table]) {
        if (model.is_object() && model.contains("league") && LeagueNumber(model["league"]) == league &&
            model.contains("award") && model["award"].is_object())
            return &model["award"];
    }
    return nullptr;
}

// Replaces the whole answer, dropping whatever the caller had put there.
void Refuse(Json& answer) { answer = {{"status", 0}, {"error", kInvalidParameters}}; }

// The award of the level after "LastLevelUpAward", only once the player's experience has reached it.
void LevelUp(PlayerTable& players, std::int64_t player, const Json& options, Json& answer) {
    Json data = players.Data(player);
    // A player with no award yet counts as level 1, so the first award is for level 2. Each call
    // pays one level: with the last award at 3 and experience for level 5, two calls pay 4 and
    // then 5, and a third is refused.
    const std::int64_t level = Integer(data, "LastLevelUpAward", 1) + 1;
    if (level > LevelOf(players.RaiseExperience(player, 0))) return Refuse(answer);
    const Json game = options.contains("GameData") ? options["GameData"] : Json::object();
    const std::int64_t silver = level * Integer(game, "levelUpAwardCoeffSilver", 500);
    const double goldCoefficient = game.is_object() && game.contains("levelUpAwardCoeffGold") && game["levelUpAwardCoeffGold"].is_number()
                                       ? game["levelUpAwardCoeffGold"].get<double>()
                                       : 1.0;
    // Rounded up, so a fraction still pays a whole gold: coefficient 0.3 at level 5 is 1.5 and
    // pays 2. With the default coefficients, level 2 pays 1000 silver and 2 gold.
    const auto gold = static_cast<std::int64_t>(std::ceil(static_cast<float>(goldCoefficient) * static_cast<float>(level)));
    data["LastLevelUpAward"] = level;
    players.StoreData(player, data);
    const PlayerTable::Money money = players.Award(player, silver, gold);
    answer["profileChanges"] = {{"LastLevelUpAward", level},
                                {"Silver", money.silver},
                                {"Gold", money.gold},
                                {"Fuel", Integer(data, "MaxFuel", PlayerTable::kStandardTank)}};
}

// The refusals return before Pay and StoreData, so a refused player's data stays as it was. Only
// the current league is paid: going from league 1 to 3 pays the award for 3 and records 3, and
// asking again is refused because 3 is not above 3.
void LeagueUp(PlayerTable& players, std::int64_t player, const Json& options, bool clan, Json& answer) {
    Json data = players.Data(player);
    Json changes = Json::object();
    if (clan) {
        Json info = data.contains("ClanInfo") ? data["ClanInfo"] : Json();
        // Only the commander takes the clan's award.
        if (!info.is_object() || !info.contains("rank") || Lower(info["rank"]) != "commander") return Refuse(answer);
        const int league = info.contains("league") ? LeagueNumber(info["league"]) : 0;
        const Json* award = LeagueAward(options, "clanLeagues", league);
        if (award == nullptr || league <= Integer(info, "lastLeague", 0)) return Refuse(answer);
        // `info` is a copy, so it has to be put back into `data` to be saved.
        info["lastLeague"] = league;
        data["ClanInfo"] = info;
        changes["ClanInfo"] = info;
        Pay(players, player, *award, changes);
    } else {
        const int league = data.contains("League") ? LeagueNumber(data["League"]) : 0;
        const int last = data.contains("LastLeague") ? LeagueNumber(data["LastLeague"]) : 0;
        const Json* award = LeagueAward(options, "playerLeagues", league);
        if (award == nullptr || league <= last) return Refuse(answer);
        data["LastLeague"] = league;
        changes["LastLeague"] = league;
        Pay(players, player, *award, changes);
    }
    players.StoreData(player, data);
    answer["profileChanges"] = std::move(changes);
}

// A quest's reward once its progress reached its amount, or the whole set's once every quest is
// paid; never twice, never after the set has expired.
void QuestReward(StoreTransaction& transaction, std::int64_t player, const Json& options, double now,
                 const std::map<std::string, std::string>& fields, Json& answer) {
    PlayerTable& players = transaction.players();
    Json tasks = DailyQuests::Current(player, options, now, transaction);
    if (!tasks.is_object() || !tasks.contains("tasks") || !tasks["tasks"].is_array()) return Refuse(answer);
    const bool vip = players.Data(player).value("IsPlayerVip", false);
    Json changes = Json::object();
    const auto slot = fields.find("slot");
    if (slot != fields.end()) {
        char* end = nullptr;
        const long index = std::strtol(slot->second.c_str(), &end, 10);
        // The slot must be a whole number inside the list: an empty text, "2x" or, with three
        // quests, "3" is refused.
        if (end == slot->second.c_str() || *end != '\0' || index < 0 || index >= static_cast<long>(tasks["tasks"].size()))
            return Refuse(answer);
        Json& quest = tasks["tasks"][static_cast<std::size_t>(index)];
        if (!quest.is_object()) return Refuse(answer);
        const bool done = quest.value("progress", 0.0) >= quest.value("amount", 0.0);
        // A missing "expirationTime" reads as 0 and so counts as expired.
        if (!done || quest.value("isRewardReceived", false) ||
            quest.value("expirationTime", 0.0) <= now)
            return Refuse(answer);
        // Marked even when the quest has no reward for this kind of player; `changes` then holds
        // only "DailyTasks".
        quest["isRewardReceived"] = true;
        const char* part = vip ? "vip" : "base";
        if (quest.contains("reward") && quest["reward"].is_object() && quest["reward"].contains(part))
            Pay(players, player, quest["reward"][part], changes);
    } else {
        if (tasks.value("isRewardReceived", false) || tasks.value("expirationTime", 0.0) <= now) return Refuse(answer);
        for (const Json& quest : tasks["tasks"]) {
            if (!quest.is_object() || !quest.value("isRewardReceived", false)) return Refuse(answer);
        }
        tasks["isRewardReceived"] = true;
        const Json section = options.contains("DailyTasks") ? options["DailyTasks"] : Json();
        if (section.is_object() && section.contains("Reward") && section["Reward"].is_object())
            Pay(players, player, section["Reward"], changes);
    }
    // Saves the paid mark, which the checks above rely on in the next call; it has to come before
    // `tasks` is moved into the answer.
    DailyQuests::Store(player, tasks, transaction);
    changes["DailyTasks"] = std::move(tasks);
    answer["profileChanges"] = std::move(changes);
}

}  // namespace

// The same paths have branches in AnswerAward; one listed only here would leave the answer
// unchanged.
bool IsAwardPath(const std::string& path) {
    return path == "/player/getLevelUpAward" || path == "/player/getLeagueUpAward" || path == "/clan/getLeagueUpAward" ||
           path == "/dailyTasks/receive/reward";
}

void AnswerAward(const std::string& path, const std::map<std::string, std::string>& fields, std::int64_t player,
                 const Json& options, double now, StoreTransaction& transaction, Json& answer) {
    PlayerTable& players = transaction.players();
    if (path == "/player/getLevelUpAward") {
        LevelUp(players, player, options, answer);
    } else if (path == "/player/getLeagueUpAward") {
        LeagueUp(players, player, options, false, answer);
    } else if (path == "/clan/getLeagueUpAward") {
        LeagueUp(players, player, options, true, answer);
    } else if (path == "/dailyTasks/receive/reward") {
        QuestReward(transaction, player, options, now, fields, answer);
    }
}

}  // namespace devserver
