/*
 * Answers three paths from the store, writing into the caller's answer and leaving the commit to
 * the caller. The tournament week is derived from the caller's clock, so a score and the announced
 * end time rest on the same week. A successful clan request adds nothing to the answer, while a
 * refusal replaces it whole.
 */
#include "tools/devserver/progression_routes.h"

#include <cstdlib>

#include "tools/devserver/leaderboards.h"
#include "tools/devserver/player_records.h"
#include "tools/devserver/store.h"

namespace devserver {

namespace {

// The game server's errors (Http::Error).
constexpr int kInvalidParameters = 1000;
constexpr int kClanLowLevelForJoinClan = 5003;
constexpr int kClanIsFull = 5004;
constexpr int kClanMemberAlreadyInClan = 5007;

// A missing section, a missing key or a non-integer value all fall back to `otherwise`.
std::int64_t GameOption(const ProgressionRoutes::Json& options, const char* key, std::int64_t otherwise) {
    const auto game = options.find("GameData");
    if (game == options.end() || !game->is_object()) return otherwise;
    const auto value = game->find(key);
    return value != game->end() && value->is_number_integer() ? value->get<std::int64_t>() : otherwise;
}

}  // namespace

bool ProgressionRoutes::Handles(const std::string& path) {
    return path == "/statistics/setScore" || path == "/tournament/info" || path == "/player/addClanRequest";
}

void ProgressionRoutes::Answer(const std::string& path, const Fields& fields, std::int64_t player, const Json& options,
                               double now, StoreTransaction& transaction, Json& answer) const {
    const std::int64_t week = Leaderboards::WeekOf(now);
    if (path == "/statistics/setScore") {
        // The server's experience is the score: an upload cannot raise a place.
        transaction.scores().Upload(player, week, transaction.players().RaiseExperience(player, 0));
        // The score is recorded even when the stats are left out.
        if (!m_statsMissing) answer["stats"] = Leaderboards::Stats(player, week, options, transaction);
    } else if (path == "/tournament/info") {
        answer["endTime"] = Leaderboards::WeekEnd(week);
    } else if (path == "/player/addClanRequest") {
        const auto clanId = fields.find("clanId");
        // A missing or non-numeric id becomes 0, and the lookup below decides on it like on any
        // other id.
        const std::int64_t clan = clanId == fields.end() ? 0 : std::atoll(clanId->second.c_str());
        const auto refuse = [&answer](int code) { answer = {{"status", 0}, {"error", code}}; };
        // The first failing check names the error: a player already in a clan who applies to a
        // full one gets 5007, not 5004.
        if (!transaction.clans().Find(clan)) return refuse(kInvalidParameters);
        if (transaction.clans().MembershipOf(player)) return refuse(kClanMemberAlreadyInClan);
        // Raising to at least 0 serves as a read of the experience, changing it only if it were
        // negative. A level equal to the minimum passes.
        if (LevelOf(transaction.players().RaiseExperience(player, 0)) < GameOption(options, "accountManagementMinLevel", 4))
            return refuse(kClanLowLevelForJoinClan);
        // With the default limit of 10, a clan of 9 still takes applications and one of 10 refuses
        // them.
        if (static_cast<std::int64_t>(transaction.clans().Members(clan).size()) >= GameOption(options, "maxClanMembers", 10))
            return refuse(kClanIsFull);
        transaction.clans().AddRequest(player, clan, static_cast<std::int64_t>(now));
    }
}

}  // namespace devserver
