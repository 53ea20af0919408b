/*
 * Fires a bot tank's instant shot and reports it to the room. The gun registers the shot first,
 * then one ray is traced, and its outcome goes out as victim id, point and damage in a single
 * call. A miss is sent too, with victim id 0 and damage 0.
 */
#include "src/bot_vehicles/bot_hit_scan.h"

#include <cstdint>

#include "platform/engine/animation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "src/battle_state/battle_state.h"
#include "src/bot_vehicles/bot_vehicle.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/core/layer.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/tanks/tank_controller.h"

namespace BotHitScan {

namespace {

// Victim id, point and damage of a shot fired now along the gun or at the aimed target.
void FindShotTarget(TankController& bot, std::int32_t& victimId, engine::Vector3& point, std::int32_t& damage) {
    engine::Transform* shot = bot.ShotPoint();
    engine::Transform* cannon = bot.CannonEnd();
    const bool aimed = bot.TargetAimed() && bot.IsMine();
    // The barrel only supplies a direction, so an owner with an aimed target can shoot without
    // one.
    if (shot == nullptr || (cannon == nullptr && !aimed)) return;
    const engine::Vector3 from = shot->position();
    const engine::Vector3 direction = aimed ? (bot.TargetPosition() - from).normalized() : cannon->forward();
    physics::RaycastHit hit;
    if (!physics::Physics::Raycast(from, direction, hit, kShotRange, bot.hitMask) || hit.collider == nullptr) return;
    engine::GameObject* object = hit.collider->gameObject();
    VehicleController* victim = nullptr;
    bool critical = false;
    if (object->CompareTag(Kroval::Constants::Layer::CRIT_ZONE)) {
        critical = true;
        victim = object->GetComponentInParent<VehicleController>();
        if (victim != nullptr && victim->IsBot()) {
            if (BotAI* brain = victim->GetBotAI(); brain != nullptr && brain->CurrentBehaviour() != nullptr) {
                // This runs before the reverse ray below, so the victim's behaviour hears of the
                // crit even when that ray finds nothing and no victim or damage is reported.
                brain->CurrentBehaviour()->OnCritHit(bot);
            }
        }
    } else if (((1 << object->layer()) & bot.hitMask) != 0) {
        victim = object->GetComponentInParent<VehicleController>();
    }
    // Set before the checks that may return, so a hit on scenery still reports where it landed.
    point = hit.point;
    if (victim == nullptr || victim->data == nullptr || bot.data == nullptr) return;
    // The shot counts only when the way back from the hit meets something.
    if (!physics::Physics::Raycast(hit.point - direction * 0.1f, -direction, hit.distance, BattleState::HitMask())) return;
    victimId = victim->data->playerId;
    // From here the point is in the victim's local space instead of world space, so a reader of
    // the call must look at the victim id before using it.
    point = victim->transform()->InverseTransformPoint(hit.point);
    damage = victim->CalcDamage(bot.data->attack, critical);
}

}  // namespace

// The room test precedes the registration, so outside a room the gun is not made to reload for a
// shot nobody receives.
bool Fire(TankController& bot) {
    // The shot travels as a remote call: once the room is left (the battle has ended) there is none.
    if (!net::Network::InRoom() || !BotVehicle::RegisterShotIfReady(bot)) return false;
    if (engine::Animation* animation = bot.shootAnimation.Get()) animation->Play();
    std::int32_t victimId = 0;
    engine::Vector3 point;
    std::int32_t damage = 0;
    FindShotTarget(bot, victimId, point, damage);
    net::Network::Rpc(bot.NetView(), TankController::kShootCall, net::RpcTarget::All, {victimId, point, damage});
    return true;
}

}  // namespace BotHitScan
