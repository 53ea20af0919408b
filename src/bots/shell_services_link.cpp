/*
 * Passes a shell's hit test straight to the battle and a critical hit to the struck bot's current
 * behaviour; a bot without a brain or behaviour does not react.
 */
#include "src/bots/shell_services_link.h"

#include "src/battle/battle_controller.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/vehicles/base/vehicle_controller.h"

bool ShellServicesLink::CheckHit(int hitMask, const physics::RaycastHit& hit) {
    return BattleController::CheckHit(hitMask, hit);
}

void ShellServicesLink::OnCritHit(VehicleController& bot, VehicleController& attacker) {
    const BotAI* brain = bot.GetBotAI();
    if (brain == nullptr) return;
    if (BotBehaviour* behaviour = brain->CurrentBehaviour()) behaviour->OnCritHit(attacker);
}
