// `BotDispatcher`: the master's keeper of the room's bots: the nine bot layers they take, their
// removal, and the brains registered by bot id. The registry of brains is static like the battle's
// registries (one room at a time). Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "src/battle/base/bot_behaviours.h"

class VehicleController;
class BotAI;

class BotDispatcher {
public:
    using BotBehaviours = ::BotBehaviours;

    // Bots get player ids from 900 on.
    static bool IsBotId(std::int32_t playerId) { return playerId > 899; }
    // A layer among "Bot1" to "Bot9" that no registered vehicle holds; 0 after logging "Cannot get
    // new bot layer (all layers are busy)" when all are taken.
    static std::int32_t GetNewBotLayer();
    // The layers "Bot1" to "Bot9".
    static std::int32_t BotsCommonMask();
    // The own layers of the registered bots of that team.
    static std::int32_t GetBotsLayerMaskForTeam(std::int32_t teamId);
    // Master only (else "Only master can add/remove bots"): clears the bot's health, deaths, kills
    // and score in the room and destroys its object.
    static void RemoveBot(VehicleController& bot, bool withGenerationDelay);
    static void RegisterBotAI(BotAI& brain);
    static void BotUnsubscribes(BotAI& brain);
    // The registered brain of that bot id, or null.
    static BotAI* FindBotAI(std::int32_t botId);

    // The weights each new bot's behaviour is drawn from; the matchmaker's group draw replaces them.
    inline static std::map<BotBehaviours, std::int32_t> botTypePriorities;

private:
    inline static std::map<std::int32_t, BotAI*> s_brains;
};
