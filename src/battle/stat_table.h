// `StatTable`: the battle's score table: the local player's place and whether the room
// had enough players, as the battle report reads them. One per battle scene; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"

class StatTable : public engine::Behaviour {
public:
    // The live one, or null.
    static StatTable* Instance();

    std::int32_t MyVehicleRank = 0;
    bool IsEnoughPlayers = false;

    void Awake() override;
    void OnDestroy() override;
};
