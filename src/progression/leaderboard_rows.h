// The rows of the leaderboard a climb happened on, read from the last score answer as the box
// showed them: the friends rows for "friends"; otherwise the time span's area object and its
// "leaderBoard" list, with leagues on the list of the player's (or the clan's) current league
// inside it. Pure reads; main thread (the league is the profile's).
#pragma once

#include "platform/engine/json.h"
#include "src/progression/leaderboard_delta.h"

namespace Kroval::Scores::Animation {

struct LeaderboardRows {
    // The area object of the answer; null for "friends" and when the answer has none.
    const Json* area = nullptr;
    // Null where no list can be shown: no friends rows, or with leagues no league-keyed object or
    // no list for the league. Without leagues a missing list reads as an empty one.
    const Json* rows = nullptr;
};

LeaderboardRows RowsOfLeaderboard(const LeaderboardDelta& delta, const Json* stats, const Json* friendsRows);

}  // namespace Kroval::Scores::Animation
