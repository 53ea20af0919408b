// `BattleController`: the battle scene's controller. Least form: the values the battle report
// reads (the local player's id and the seconds in battle), which the battle flow will keep up to
// date when it is built. Static; main thread only.
#pragma once

#include <cstdint>

class BattleController {
public:
    // -1 while there is no battle controller.
    inline static std::int32_t MyPlayerId = -1;
    // Whole seconds in battle by the frame clock and by the network clock.
    inline static std::int32_t TimeInBattleEngine = 0;
    inline static std::int32_t TimeInBattleNet = 0;
};
