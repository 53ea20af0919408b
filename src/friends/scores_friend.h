// `KR::Models::ScoresFriend`: one row of the friend list, a player with the state of the
// friendship as the game server lists it. Read from a row object of "/statistics/friends"; a
// missing or mistyped "status" is pending. Plain value; main thread only.
#pragma once

#include <cstdint>
#include <utility>

#include "src/social/player.h"

namespace KR::Models {

enum class FriendStatus : std::int32_t { STATUS_PENDING = 0, STATUS_ACCEPTED = 1, STATUS_DECLINED = 2, STATUS_BLOCKED = 3 };

class ScoresFriend : public Player {
public:
    ScoresFriend() = default;
    ScoresFriend(Player player, FriendStatus status) : Player(std::move(player)), m_status(status) {}

    static ScoresFriend Create(const JsonPrefs& prefs);

    FriendStatus Status() const { return m_status; }

private:
    FriendStatus m_status = FriendStatus::STATUS_PENDING;
};

}  // namespace KR::Models
