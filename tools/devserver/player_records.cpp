/*
 * Builds the JSON that shows a player or clan, from the store's tables and the league tables in
 * the options. PlayerRecord nests ClanRecord, which takes its score from ClanScore, a sum over the
 * members' experience made anew on each call. The league functions work on the options alone and
 * treat missing or mistyped sections as no league instead of failing.
 */
#include "tools/devserver/player_records.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "tools/devserver/store.h"

namespace devserver {

namespace {

// The position in this list is the league's number; LeagueNumber and LeagueKey both rely on the
// order and on the four entries.
constexpr const char* kLeagueKeys[] = {"none", "bronze", "silver", "gold"};

}  // namespace

std::int64_t LevelOf(std::int64_t experience) {
    // Experience 0 gives log2(0.5) + 1 = 0, raised to level 1 by the clamp; 500 gives level 2 and
    // 1500 gives level 4. The test for a positive ratio keeps log2 away from values it has no
    // result for.
    const double ratio = (static_cast<double>(experience) + 500.0) / 1000.0;
    const std::int64_t level = ratio > 0.0 ? static_cast<std::int64_t>((std::log2(ratio) + 1.0) * 2.0) : 0;
    return std::clamp<std::int64_t>(level, 1, 50);
}

Json PlayerRecord(std::int64_t player, StoreTransaction& transaction, bool withClan) {
    const Json data = transaction.players().Data(player);
    const std::string nick = data.is_object() && data.contains("NickName") && data["NickName"].is_string()
                                 ? data["NickName"].get<std::string>()
                                 : "Player" + std::to_string(player);
    // RaiseExperience with 0 serves as a read: it returns the larger of the stored experience and
    // 0. It throws for a player who isn't stored.
    Json record = {{"id", player},
                   {"nickName", nick},
                   {"score", transaction.players().RaiseExperience(player, 0)},
                   {"lastActiveTime", transaction.players().LastActive(player)},
                   {"isVip", false}};
    if (!withClan) return record;
    if (const auto membership = transaction.clans().MembershipOf(player)) {
        // Given empty options, the nested clan record has league 0 whatever the served options
        // say.
        Json clan = ClanRecord(membership->clan, player, Json::object(), transaction);
        if (!clan.is_null()) record["clan"] = std::move(clan);
    }
    return record;
}

std::int64_t ClanScore(std::int64_t clan, StoreTransaction& transaction) {
    std::int64_t score = 0;
    for (const std::int64_t member : transaction.clans().Members(clan)) score += transaction.players().RaiseExperience(member, 0);
    return score;
}

Json ClanRecord(std::int64_t clan, std::int64_t player, const Json& options, StoreTransaction& transaction) {
    const auto found = transaction.clans().Find(clan);
    if (!found) return nullptr;
    const auto membership = transaction.clans().MembershipOf(player);
    const char* rank = "None";
    // A member of another clan gets "None" as well, since his membership must be in this very
    // clan.
    if (membership && membership->clan == clan) rank = membership->commander ? "Commander" : "Fighter";
    const std::int64_t score = ClanScore(clan, transaction);
    return {{"id", found->id},
            {"name", found->name},
            {"slogan", ""},
            {"image", ""},  // no clan emblem atlas ships with the titles' content
            {"score", score},
            {"membersCount", transaction.clans().Members(clan).size()},
            {"league", LeaguesEnabled(options) ? LeagueOf(options, "clanLeagues", score) : 0},
            {"lastLeague", 0},
            {"rank", rank}};
}

bool LeaguesEnabled(const Json& options) {
    const auto section = options.is_object() ? options.find("Leagues") : options.end();
    if (!options.is_object() || section == options.end() || !section->is_object()) return false;
    const auto enabled = section->find("isEnabled");
    // Only a JSON true switches leagues on; a 1 or "true" leaves them off.
    return enabled != section->end() && enabled->is_boolean() && enabled->get<bool>();
}

int LeagueNumber(const Json& value) {
    // Numbers outside the range go to the nearest end, so 7 becomes 3 and -1 becomes 0. An unknown
    // name, or a value of another type, ends as 0.
    if (value.is_number_integer()) return std::clamp(value.get<int>(), 0, 3);
    std::string name = value.is_string() ? value.get<std::string>() : std::string();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int league = 0; league < 4; ++league) {
        if (name == kLeagueKeys[league]) return league;
    }
    return 0;
}

std::string LeagueKey(int league) { return kLeagueKeys[std::clamp(league, 0, 3)]; }

// Doesn't look at "isEnabled"; callers test LeaguesEnabled first. Clan scores are passed as
// `experience` too.
int LeagueOf(const Json& options, const char* table, std::int64_t experience) {
    if (!options.is_object() || !options.contains("Leagues") || !options["Leagues"].is_object()) return 0;
    const Json& section = options["Leagues"];
    if (!section.contains(table) || !section[table].is_array()) return 0;
    for (const Json& model : section[table]) {
        if (!model.is_object()) continue;
        const std::int64_t low = model.value("minExperience", std::int64_t{0});
        const std::int64_t high = model.value("maxExperience", std::int64_t{0});
        // Both ends are inclusive and the first match wins, so list order decides where ranges
        // overlap. With ranges 0 to 999 and 1000 to 0, 999 falls in the first and 5000 in the
        // second. A matching row without a "league" ends the search with 0.
        if (experience >= low && (high == 0 || experience <= high)) return model.contains("league") ? LeagueNumber(model["league"]) : 0;
    }
    return 0;
}

}  // namespace devserver
