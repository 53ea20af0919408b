// `MatchmakerBotsLink`: the bot dispatcher's answers to the matchmaker, installed by
// `LinksInstaller`. Stateless; main thread.
#pragma once

#include "src/battle/matchmaker_bots.h"

class MatchmakerBotsLink : public MatchmakerBots {
public:
    void SetBotTypePriorities(const Weights& weights) override;
    bool IsBotId(std::int32_t playerId) const override;
};
