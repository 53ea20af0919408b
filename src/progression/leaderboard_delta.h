// One remembered own row of a leaderboard (`LeaderboardItem`) and one climb between two hangar
// visits (`LeaderboardDelta`), with how the climb animation shows it. Plain values; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/core/enum_names.h"

namespace Kroval::Scores::Animation {

enum class Animation : std::int32_t { ChangePlace = 0, TransitionNumbers = 1 };
KR_ENUM_NAMES(Animation, ChangePlace, TransitionNumbers)

class LeaderboardItem {
public:
    LeaderboardItem(std::int32_t place, std::int32_t score) : place(place), score(score) {}
    std::string ToString() const;

    std::int32_t place = 0;
    std::int32_t score = 0;
};

class LeaderboardDelta {
public:
    LeaderboardDelta(std::optional<std::string> time, std::string area, LeaderboardItem oldItem, LeaderboardItem newItem,
                     std::optional<Animation> animation)
        : time(std::move(time)), area(std::move(area)), oldLeaderboardItem(oldItem), newLeaderboardItem(newItem),
          animation(animation) {}

    // Positive for a climb.
    std::int32_t PlaceDelta() const { return oldLeaderboardItem.place - newLeaderboardItem.place; }
    std::int32_t ScoreDelta() const { return newLeaderboardItem.score - oldLeaderboardItem.score; }
    std::string ToString() const;

    // Null for the friends leaderboard.
    std::optional<std::string> time;
    std::string area;
    LeaderboardItem oldLeaderboardItem;
    LeaderboardItem newLeaderboardItem;
    std::optional<Animation> animation;
};

}  // namespace Kroval::Scores::Animation
