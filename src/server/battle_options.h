// `Http::BattleOptions`: the per-battle options of the game server's answer to the battle start;
// today only the bonus settings. One per `Http::BattleServer`, reset when a battle is prepared and
// loaded from the start answer. Plain value; main thread.
#pragma once

#include "platform/engine/json_fwd.h"
#include "src/server/bonus_dispatcher.h"

namespace Http {

class BattleOptions {
public:
    void reset();
    // Marks the options received and reads "BonusDispatcher" (an empty object when absent).
    void load(const Json& dict);

    bool loaded = false;
    BonusDispatcher bonusDispatcher;
};

}  // namespace Http
