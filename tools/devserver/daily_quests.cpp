/*
 * Issues, refreshes and stores a player's quest set. Current reads the options, loads the stored
 * set or issues a new one, recomputes each quest's progress from the battle totals and writes the
 * set back before returning it. Store swaps in the caller's tasks but keeps the battle mark, so
 * later progress is still counted from the same point.
 */
#include "tools/devserver/daily_quests.h"

#include <algorithm>

#include "tools/devserver/store.h"

namespace devserver {

namespace {

using Json = DailyQuests::Json;

struct Kind {
    const char* action;
    std::int64_t amount;
    Json base;
    Json vip;
};

// What the devserver can count: the battles and what they earned.
const Kind& KindAt(std::size_t index) {
    static const Kind kinds[] = {
        {"Play", 3, {{"value", 5}, {"currency", "Gold"}}, {{"value", 10}, {"currency", "Gold"}}},
        {"EarnSilver", 3000, {{"value", 1000}, {"currency", "Silver"}}, {{"value", 2000}, {"currency", "Silver"}}},
        {"EarnExperience", 500, {{"value", 1000}, {"currency", "Silver"}}, {{"value", 2000}, {"currency", "Silver"}}},
    };
    // Wraps around when more quests than kinds are asked for: five give Play, EarnSilver,
    // EarnExperience, Play, EarnSilver.
    return kinds[index % std::size(kinds)];
}

// The result points into `options`, which must outlive it; null when the section is missing or is
// no object.
const Json* Section(const Json& options) {
    const auto found = options.is_object() ? options.find("DailyTasks") : options.end();
    return options.is_object() && found != options.end() && found->is_object() ? &*found : nullptr;
}

// The next turn of the day after `now`, at the options' hour.
std::int64_t NextTurn(std::int64_t now, std::int64_t resetHour) {
    // With hour 2 the offset is 7200: a `now` of 93599 gives 0 + 1 days, so 93600, one second
    // ahead; 93600 itself gives 1 + 1 days, so 180000. The turn is thus later than `now` even at
    // the exact hour.
    const std::int64_t offset = std::clamp<std::int64_t>(resetHour, 0, 23) * 3600;
    return ((now - offset) / 86400 + 1) * 86400 + offset;
}

Json Issue(const Json& section, std::int64_t expiration) {
    const Json reward = section.contains("Reward") && section["Reward"].is_object() ? section["Reward"] : Json::object();
    Json tasks = Json::array();
    const std::int64_t count = std::max<std::int64_t>(0, section.value("tasksPerDay", std::int64_t{3}));
    for (std::int64_t i = 0; i < count; ++i) {
        const Kind& kind = KindAt(static_cast<std::size_t>(i));
        tasks.push_back({{"action", kind.action},
                         {"amount", kind.amount},
                         {"progress", 0},
                         {"expirationTime", expiration},
                         {"isRewardReceived", false},
                         {"reward", {{"base", kind.base}, {"vip", kind.vip}}}});
    }
    return {{"expirationTime", expiration},
            {"value", reward.value("value", std::int64_t{0})},
            {"currency", reward.value("currency", std::string("Silver"))},
            {"isRewardReceived", false},
            {"tasks", std::move(tasks)}};
}

}  // namespace

Json DailyQuests::Current(std::int64_t player, const Json& options, double now, StoreTransaction& transaction) {
    const Json* section = Section(options);
    if (section == nullptr || !section->value("isEnabled", false)) return nullptr;
    const auto clock = static_cast<std::int64_t>(now);
    std::optional<QuestTable::Set> set = transaction.quests().Find(player);
    // A set ends at its expiration second, the moment from which NextTurn points to the following
    // day; one without a time counts as expired.
    if (!set || set->tasks.value("expirationTime", std::int64_t{0}) <= clock) {
        set = QuestTable::Set{transaction.battles().LastId(),
                              Issue(*section, NextTurn(clock, section->value("resetHourUtc", std::int64_t{0})))};
    }
    const BattleTable::Totals done = transaction.battles().EndedAfter(player, set->afterBattle);
    for (Json& quest : set->tasks["tasks"]) {
        const std::string action = quest.value("action", "");
        const std::int64_t count = action == "Play" ? done.battles : action == "EarnSilver" ? done.silver
                                 : action == "EarnExperience"      ? done.experience
                                                                   : 0;
        // Set from the totals, not added to, so repeated calls don't count a battle twice: 3500
        // silver earned against an amount of 3000 shows 3000.
        quest["progress"] = std::min(count, quest.value("amount", std::int64_t{0}));
    }
    transaction.quests().Store(player, *set);
    return set->tasks;
}

void DailyQuests::Store(std::int64_t player, const Json& tasks, StoreTransaction& transaction) {
    std::optional<QuestTable::Set> set = transaction.quests().Find(player);
    if (!set) return;
    set->tasks = tasks;
    transaction.quests().Store(player, *set);
}

}  // namespace devserver
