/*
 * Formats leaderboard rows and climbs as one-line text.
 */
#include "src/progression/leaderboard_delta.h"

#include <fmt/format.h>

namespace Kroval::Scores::Animation {

std::string LeaderboardItem::ToString() const {
    return fmt::format("[{0}: place = {1}, score = {2}]", "Kroval.Scores.Animation.LeaderboardItem", place, score);
}

std::string LeaderboardDelta::ToString() const {
    // An absent time or animation prints as empty text. PlaceDelta is old minus new, so 12 to 9
    // prints 3, while ScoreDelta is new minus old.
    return fmt::format("[{0}: time = {1}, area = {2}, oldLeaderboardItem = {3}, newLeaderboardItem = {4}, PlaceDelta = {5}, "
                       "ScoreDelta = {6}, animation = {7}]",
                       "Kroval.Scores.Animation.LeaderboardDelta", time.value_or(""), area, oldLeaderboardItem.ToString(),
                       newLeaderboardItem.ToString(), PlaceDelta(), ScoreDelta(),
                       animation ? EnumNames::Name(*animation) : std::string());
}

}  // namespace Kroval::Scores::Animation
