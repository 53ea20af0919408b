// `ScoreCounter`: the battle's scores: the two team scores of team mode. One per battle
// scene; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"

class ScoreCounter : public engine::Behaviour {
public:
    // The live one, or null.
    static ScoreCounter* Instance();

    std::int32_t FriendTeamScore = 0;
    std::int32_t EnemyTeamScore = 0;

    void Awake() override;
    void OnDestroy() override;
};
