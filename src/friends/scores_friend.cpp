/*
 * Builds a friend row from a prefs object.
 */
#include "src/friends/scores_friend.h"

#include "src/core/json_prefs.h"

namespace KR::Models {

ScoresFriend ScoresFriend::Create(const JsonPrefs& prefs) {
    const std::int32_t status = prefs.ValueInt("status", 0);
    // Checking the range before the cast keeps Status() to the four named states; 7 or -1 becomes
    // pending.
    const bool known = status >= 0 && status <= static_cast<std::int32_t>(FriendStatus::STATUS_BLOCKED);
    return {Player::Create(prefs), known ? static_cast<FriendStatus>(status) : FriendStatus::STATUS_PENDING};
}

}  // namespace KR::Models
