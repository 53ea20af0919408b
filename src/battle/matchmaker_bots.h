// `MatchmakerBots`: what the matchmaker asks of the bot dispatcher, reached through `UpwardLink`
// (the bots install it). The defaults stand for "no bots in this program": no weights to keep and
// no player id is a bot's. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "src/battle_state/bot_behaviours.h"

class MatchmakerBots {
public:
    using Weights = std::map<BotBehaviours, std::int32_t>;

    virtual ~MatchmakerBots() = default;
    // The weights new bots' behaviours are drawn from from now on.
    virtual void SetBotTypePriorities(const Weights& /*weights*/) {}
    virtual bool IsBotId(std::int32_t /*playerId*/) const { return false; }
};
