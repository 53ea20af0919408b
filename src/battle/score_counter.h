// `ScoreCounter`: the battle's scores. Least form: the two team scores of team mode. Static; main
// thread only.
#pragma once

#include <cstdint>

class ScoreCounter {
public:
    inline static std::int32_t FriendTeamScore = 0;
    inline static std::int32_t EnemyTeamScore = 0;
};
