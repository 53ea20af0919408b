#include "src/bots/shell_services_link.h"

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/raycast_hit.h"
#include "src/bots/bot_behaviour.h"
#include "src/core/layer.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// `BattleController.CheckHit`: a critical zone counts only for a shell whose mask holds the layer
// of the zone's root, so a shell passes through the zones of vehicles it may not hit.
bool CountsAsHit(int hitMask, const physics::RaycastHit& hit) {
    if (hit.collider == nullptr) return false;
    const engine::GameObject& object = *hit.collider->gameObject();
    if (object.layer() != engine::LayerMask::NameToLayer(Kroval::Constants::Layer::CRIT_ZONE)) return true;
    return (hitMask & (1 << object.transform()->root()->gameObject()->layer())) != 0;
}

}  // namespace

bool ShellServicesLink::CheckHit(int hitMask, const physics::RaycastHit& hit) { return CountsAsHit(hitMask, hit); }

void ShellServicesLink::OnCritHit(VehicleController& bot, VehicleController& attacker) {
    const BotAI* brain = bot.GetBotAI();
    if (brain == nullptr) return;
    if (BotBehaviour* behaviour = BotBehaviour::CurrentBehaviour(*brain)) behaviour->OnCritHit(attacker);
}
