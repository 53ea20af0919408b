/*
 * Pays one player the awards for the week before the given one and returns what was paid, by area,
 * or null. SettleTournament first passes the upload and settle checks, then finds the player's
 * places on the boards, looks up a price for each and grants it. The settling and the grants share
 * the caller's transaction, so they are kept or dropped together.
 */
#include "tools/devserver/tournament_settlement.h"

#include <optional>

#include "tools/devserver/leaderboards.h"
#include "tools/devserver/player_records.h"
#include "tools/devserver/reward_grant.h"
#include "tools/devserver/store.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// The league and place of `id` on the boards.
std::optional<std::pair<int, std::int64_t>> PlaceOf(const Leaderboards::Boards& boards, std::int64_t id) {
    for (const auto& [league, board] : boards) {
        for (const Leaderboards::Entry& entry : board) {
            if (entry.id == id) return std::pair{league, entry.place};
        }
    }
    return std::nullopt;
}

// What the area's award list pays for the place in the league: null for nothing.
Json PriceFor(const Json& options, const char* area, int league, std::int64_t place, bool leagues) {
    const auto section = options.find("TournamentAwards");
    // The const [] of a Json needs the key to exist, hence contains comes before it.
    if (section == options.end() || !section->is_object() || !section->contains(area) || !(*section)[area].is_array())
        return nullptr;
    const Json& awards = (*section)[area];
    // Places 1 to 3 use entries 0 to 2, places 4 to 10 share entry 3, and 11 onward gets the
    // list's size, which the next check turns into no award.
    const std::size_t index = place <= 3 ? static_cast<std::size_t>(place - 1) : place <= 10 ? 3 : awards.size();
    if (index >= awards.size() || !awards[index].is_object()) return nullptr;
    const Json& award = awards[index];
    if (!leagues) return award.contains("price") && award["price"].is_object() ? award["price"] : Json();
    if (!award.contains("prices") || !award["prices"].is_array()) return nullptr;
    for (const Json& entry : award["prices"]) {
        // An entry without a league is read as "None".
        if (entry.is_object() && entry.contains("price") && entry["price"].is_object() &&
            LeagueNumber(entry.value("league", Json("None"))) == league)
            return entry["price"];
    }
    return nullptr;
}

}  // namespace

Json SettleTournament(std::int64_t player, std::int64_t week, const Json& options, StoreTransaction& transaction) {
    const std::int64_t ended = week - 1;
    // The order matters: Settle is not reached when Uploaded says no. Once it succeeds the week is
    // settled even if no award follows.
    if (!transaction.scores().Uploaded(player, ended) || !transaction.scores().Settle(player, ended)) return nullptr;
    const bool leagues = LeaguesEnabled(options);
    std::optional<std::pair<int, std::int64_t>> places[3];
    // World and country share one place but have separate award lists, so a player can be paid
    // from both. The clan's place goes by membership now, not during the ended week.
    places[0] = places[1] = PlaceOf(Leaderboards::Players(ended, options, transaction), player);
    if (const auto membership = transaction.clans().MembershipOf(player))
        places[2] = PlaceOf(Leaderboards::Clans(ended, options, transaction), membership->clan);
    const char* const areas[] = {"world", "country", "clans"};
    PlayerTable& players = transaction.players();
    Json data = players.Data(player);
    Json announced = Json::object();
    Json changes = Json::object();
    for (int i = 0; i < 3; ++i) {
        if (!places[i]) continue;
        const auto [league, place] = *places[i];
        const Json price = PriceFor(options, areas[i], league, place, leagues);
        // A grant that fails is skipped before the announcement, so the answer lists only what was
        // granted.
        if (!price.is_object() || !GrantEntity(players, player, data, {{"type", "money"}, {"money", price}}, options, 0.0, changes))
            continue;
        Json award = {{"place", place}, {"price", price}};
        if (leagues) award["prices"] = Json::array({{{"league", LeagueKey(league)}, {"price", price}}});
        if (i == 1) award["name"] = Leaderboards::kCountryName;
        // The area's key starts as null, and push_back turns it into an array.
        announced[areas[i]].push_back(std::move(award));
    }
    return announced.empty() ? Json() : announced;
}

}  // namespace devserver
