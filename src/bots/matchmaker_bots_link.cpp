/*
 * Both calls go straight to static members of `BotDispatcher`, so the link holds nothing.
 */
#include "src/bots/matchmaker_bots_link.h"

#include "src/bots/bot_dispatcher.h"

void MatchmakerBotsLink::SetBotTypePriorities(const Weights& weights) { BotDispatcher::botTypePriorities = weights; }

bool MatchmakerBotsLink::IsBotId(std::int32_t playerId) const { return BotDispatcher::IsBotId(playerId); }
