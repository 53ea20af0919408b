/*
 * Runs the wheel of fortune and the daily bonus on the player's stored JSON data and the server
 * options. Each handler loads the data, checks that the request is allowed, changes its copy,
 * saves it once and reports the changed sections in "profileChanges"; a refusal returns before the
 * handler saves. The wheel alternates between Roll, which leaves a sector waiting, and Reward,
 * which pays it and clears it. Wheel timeouts are on the game clock, whereas the bonus calendar
 * counts UTC days of Unix time.
 */
#include "tools/devserver/gamble_routes.h"

#include "tools/devserver/player_table.h"
#include "tools/devserver/reward_grant.h"
#include "tools/devserver/store.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kInvalidParameters = 1000;
// The game clock runs a year behind Unix time.
constexpr std::int64_t kGameClockBehind = 31'536'000;
constexpr std::int64_t kRollWait = 3600;
constexpr std::int64_t kDay = 86'400;
// The UTC day (Unix days) the player last took a daily bonus on.
constexpr const char* kTakenOnDay = "DailyBattleBonusTakenOn";

// Fractions are accepted and cut to whole numbers, 2.9 becoming 2. A missing key, a non-number or
// a non-object yields the fallback.
std::int64_t Integer(const Json& object, const char* key, std::int64_t fallback) {
    if (!object.is_object()) return fallback;
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<std::int64_t>() : fallback;
}

const Json& Section(const Json& options, const char* name) {
    // The result refers into `options` or to this static empty object, never to a temporary, so
    // callers may hold references and pointers to what is inside while `options` lives. List works
    // the same way.
    static const Json none = Json::object();
    const auto found = options.is_object() ? options.find(name) : options.end();
    return options.is_object() && found != options.end() && found->is_object() ? *found : none;
}

const Json& List(const Json& section, const char* name) {
    static const Json none = Json::array();
    const auto found = section.find(name);
    return found != section.end() && found->is_array() ? *found : none;
}

void Refuse(Json& answer) { answer = {{"status", 0}, {"error", kInvalidParameters}}; }

Json Wheel(const Json& data, const Json& options) {
    // `contains` comes first because operator[] on a const object requires the key to exist. A
    // player without a stored wheel starts with the attempts in the options, nothing waiting and
    // no timeout.
    if (data.is_object() && data.contains("WheelOfFortune") && data["WheelOfFortune"].is_object()) return data["WheelOfFortune"];
    return {{"attempts", Integer(Section(options, "WheelOfFortune"), "attempts", 0)}, {"sector", 0}, {"timeout", 0}};
}

void Roll(PlayerTable& players, std::int64_t player, const Json& options, std::int64_t now, Json& answer) {
    Json data = players.Data(player);
    Json wheel = Wheel(data, options);
    const Json& sectors = List(Section(options, "WheelOfFortune"), "sectors");
    const std::int64_t attempts = Integer(wheel, "attempts", 0);
    const std::int64_t gameNow = now - kGameClockBehind;
    // Sector 0 means nothing is waiting, so a won sector must be collected before the next roll. A
    // timeout equal to the current game time already allows a roll. The empty check also protects
    // the modulo below from dividing by zero.
    if (sectors.empty() || attempts < 1 || Integer(wheel, "sector", 0) != 0 || Integer(wheel, "timeout", 0) > gameNow)
        return Refuse(answer);
    // The sector follows from the attempts left, not from chance: with 8 sectors, 10 attempts pick
    // index 2 and the next roll, with 9, picks index 1.
    const Json& won = sectors[static_cast<std::size_t>(attempts) % sectors.size()];
    wheel = {{"attempts", attempts - 1}, {"sector", Integer(won, "sector", 0)}, {"timeout", gameNow + kRollWait}};
    data["WheelOfFortune"] = wheel;
    players.StoreData(player, data);
    answer["profileChanges"] = {{"WheelOfFortune", wheel}};
}

// A reward that cannot be delivered is refused and stays waiting: nothing is used up unpaid.
void Reward(PlayerTable& players, std::int64_t player, const Json& options, std::int64_t now, Json& answer) {
    Json data = players.Data(player);
    Json wheel = Wheel(data, options);
    const std::int64_t sector = Integer(wheel, "sector", 0);
    const Json* won = nullptr;
    for (const Json& candidate : List(Section(options, "WheelOfFortune"), "sectors")) {
        // The default of -1 keeps an entry without a sector number from matching. If several
        // entries share the number, the last one wins.
        if (Integer(candidate, "sector", -1) == sector) won = &candidate;
    }
    Json changes = Json::object();
    // The grant comes before the sector is cleared and the data saved, so a failed one leaves the
    // stored sector waiting.
    if (sector == 0 || won == nullptr || !GrantEntity(players, player, data, *won, options, static_cast<double>(now), changes))
        return Refuse(answer);
    // Only the sector is reset; attempts and timeout stay, so collecting the reward does not
    // shorten the wait for the next roll.
    wheel["sector"] = 0;
    data["WheelOfFortune"] = wheel;
    players.StoreData(player, data);
    changes["WheelOfFortune"] = wheel;
    answer["profileChanges"] = std::move(changes);
}

void DailyBonus(PlayerTable& players, std::int64_t player, const std::map<std::string, std::string>& fields,
                const Json& options, std::int64_t now, Json& answer) {
    // The bonus goes only to the player the request comes from.
    const auto named = fields.find("playerId");
    // The comparison is on text, so for player 7 only "7" passes, not "07".
    if (named == fields.end() || named->second != std::to_string(player)) return Refuse(answer);
    Json calendar = DailyBonusCalendar(players, player, options, now);
    const Json& days = List(Section(options, "DailyBattleBonus"), "days");
    // The calendar is null when the options list no days, and value() throws on null, so the empty
    // test must stand first.
    if (days.empty() || !calendar.value("isAvailable", false)) return Refuse(answer);
    Json data = players.Data(player);
    const std::int64_t day = Integer(calendar, "day", 1);
    const Json* today = nullptr;
    for (const Json& candidate : days) {
        if (Integer(candidate, "day", 0) == day) today = &candidate;
    }
    Json changes = Json::object();
    if (today == nullptr || !GrantEntity(players, player, data, *today, options, static_cast<double>(now), changes))
        return Refuse(answer);
    // The calendar wraps around: with 7 days, day 3 leads to 4 and day 7 back to 1.
    calendar["day"] = day % static_cast<std::int64_t>(days.size()) + 1;
    calendar["isAvailable"] = false;
    data["DailyBattleBonus"] = calendar;
    // The day taken is stored beside the calendar rather than in it, so it is not part of the
    // "DailyBattleBonus" sent to the client. DailyBonusCalendar needs it to notice a new day.
    data[kTakenOnDay] = now / kDay;
    players.StoreData(player, data);
    changes["DailyBattleBonus"] = calendar;
    changes["NextDayServerTime"] = NextDayServerTime(now);
    answer["profileChanges"] = std::move(changes);
}

}  // namespace

// The result is always later than `now`: 100000 gives 172800, and exactly 86400 gives 172800 too.
std::int64_t NextDayServerTime(std::int64_t now) { return (now / kDay + 1) * kDay; }

Json DailyBonusCalendar(PlayerTable& players, std::int64_t player, const Json& options, std::int64_t now) {
    if (List(Section(options, "DailyBattleBonus"), "days").empty()) return nullptr;
    Json data = players.Data(player);
    // This starting calendar is returned without being saved; it reaches the store only when
    // DailyBonus grants the first day.
    if (!data.is_object() || !data.contains("DailyBattleBonus") || !data["DailyBattleBonus"].is_object())
        return {{"day", 1}, {"missed", 0}, {"isAvailable", true}};
    Json calendar = data["DailyBattleBonus"];
    const std::int64_t today = now / kDay;
    // Without a recorded day the fallback is today, which leaves the calendar as it is.
    const std::int64_t takenOn = Integer(data, kTakenOnDay, today);
    if (calendar.value("isAvailable", false) || takenOn >= today) return calendar;
    // A new day: the next day's bonus waits; a day left out starts the calendar over.
    calendar["isAvailable"] = true;
    // For a bonus taken on day 100, a first call on day 101 has a difference of 1 and keeps the
    // stored day, while a first call on day 102 has 2 and goes back to day 1.
    if (today - takenOn > 1) calendar["day"] = 1;
    data["DailyBattleBonus"] = calendar;
    players.StoreData(player, data);
    return calendar;
}

bool IsGamblePath(const std::string& path) {
    return path == "/gamble/wheel/roll" || path == "/gamble/wheel/reward" || path == "/player/getDailyBattleBonus";
}

void AnswerGamble(const std::string& path, const std::map<std::string, std::string>& fields, std::int64_t player,
                  const Json& options, std::int64_t now, StoreTransaction& transaction, Json& answer) {
    PlayerTable& players = transaction.players();
    // These branches must match the paths in IsGamblePath; a path without a branch leaves the
    // answer untouched.
    if (path == "/gamble/wheel/roll") {
        Roll(players, player, options, now, answer);
    } else if (path == "/gamble/wheel/reward") {
        Reward(players, player, options, now, answer);
    } else if (path == "/player/getDailyBattleBonus") {
        DailyBonus(players, player, fields, options, now, answer);
    }
}

}  // namespace devserver
