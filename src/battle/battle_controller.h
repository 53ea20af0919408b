// `BattleController`: the battle scene's controller: here, the values the battle report
// reads (the local player's id and the seconds in battle), which the battle flow keeps up to date.
// One per battle scene, ending with it; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"

class BattleController : public engine::Behaviour {
public:
    // The live one, or null.
    static BattleController* Instance();

    // The local player's id; -1 when there is no battle controller.
    static std::int32_t MyPlayerId();

    std::int32_t myPlayerId = -1;
    // Whole seconds in battle by the frame clock and by the network clock.
    std::int32_t TimeInBattleEngine = 0;
    std::int32_t TimeInBattleNet = 0;

    void Awake() override;
    void OnDestroy() override;
};
