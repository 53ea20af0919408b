/*
 * Finds the JSON list behind a climb by walking the score answer one key at a time, without
 * copying; the results point into the caller's JSON or the shared empty list.
 */
#include "src/progression/leaderboard_rows.h"

#include "platform/engine/ascii.h"
#include "src/progression/leagues.h"

namespace Kroval::Scores::Animation {

namespace {

const Json& EmptyList() {
    static const Json empty = Json::array();
    return empty;
}

// Accepting null and returning null lets lookups be nested without a check between the steps.
const Json* Member(const Json* object, const std::string& key) {
    if (object == nullptr || !object->is_object()) return nullptr;
    const auto found = object->find(key);
    return found != object->end() ? &*found : nullptr;
}

}  // namespace

LeaderboardRows RowsOfLeaderboard(const LeaderboardDelta& delta, const Json* stats, const Json* friendsRows) {
    if (delta.area == "friends") return {nullptr, friendsRows != nullptr && friendsRows->is_array() ? friendsRows : nullptr};
    const Json* area = delta.time ? Member(Member(stats, *delta.time), delta.area) : nullptr;
    // A malformed area is dropped here, so the caller gets either an object or null.
    if (area != nullptr && !area->is_object()) area = nullptr;
    const Json* board = Member(area, "leaderBoard");
    if (Leagues::Enabled()) {
        if (board == nullptr || !board->is_object()) return {area, nullptr};
        // The answer keys its lists by the league's name in lower case.
        const Json* list =
            Member(board, engine::ToAsciiLower(EnumNames::Name(Leagues::CurrentPlayerOrClanLeague())));
        return {area, list != nullptr && list->is_array() ? list : nullptr};
    }
    return {area, board != nullptr && board->is_array() ? board : &EmptyList()};
}

}  // namespace Kroval::Scores::Animation
