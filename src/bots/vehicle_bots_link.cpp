/*
 * Forwards a bot vehicle's requests to the static `BotDispatcher`, except for starting a brain,
 * which works on the vehicle and the brain directly.
 */
#include "src/bots/vehicle_bots_link.h"

#include "src/bots/bot_ai.h"
#include "src/bots/bot_dispatcher.h"
#include "src/vehicles/base/vehicle_controller.h"

std::int32_t VehicleBotsLink::GetNewBotLayer(const VehicleController& bot) {
    return BotDispatcher::GetNewBotLayer(&bot);
}

std::int32_t VehicleBotsLink::GetBotsLayerMaskForTeam(std::int32_t teamId) {
    return BotDispatcher::GetBotsLayerMaskForTeam(teamId);
}

void VehicleBotsLink::RemoveBot(VehicleController& bot, bool withGenerationDelay) {
    BotDispatcher::RemoveBot(bot, withGenerationDelay);
}

void VehicleBotsLink::RegisterBotAI(BotAI& brain) { BotDispatcher::RegisterBotAI(brain); }

void VehicleBotsLink::BotUnsubscribes(BotAI& brain) { BotDispatcher::BotUnsubscribes(brain); }

// Handlers are subscribed before anything runs; the delayed start is then handed to the vehicle as
// a routine, and the brain's own coroutines start last.
void VehicleBotsLink::StartBrain(VehicleController& bot, BotAI& brain) {
    brain.SubscribeHandlers();
    bot.StartRoutine(brain.DelayAndStartBot());
    brain.StartBotAICoroutines();
}
