/*
 * Puts a brain where a player's controls would be: the control getters forward to `tankBotAI`, and
 * `Update` runs the brain's own or its copy routine by ownership. `OnNetInstantiate` gives clients
 * other than the master a placeholder brain, while `ReanimateBot` installs the deciding one. A
 * shot goes from `PrimaryFire` through `FindBotShotTarget` to a call sent to all clients, so the
 * firing side alone works out victim and damage.
 */
#include "src/vehicles/bots/tank_bot_controller.h"

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "src/battle/base/battle_state.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/bots/brains/dummy_tank_bot_ai.h"
#include "src/bots/brains/tank_bot_ai.h"
#include "src/core/layer.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/bots/bot_vehicle.h"

// Constructor and destructor are defined here because the header only forward-declares
// `TankBotAI`, and the `unique_ptr` needs the full type to delete it.
TankBotController::TankBotController() = default;
TankBotController::~TankBotController() = default;

BotAI* TankBotController::GetBotAI() const { return tankBotAI.get(); }

bool TankBotController::FireButtonPressed() { return tankBotAI != nullptr && tankBotAI->FireButtonPressed(); }
float TankBotController::TurretAxisControl() { return tankBotAI != nullptr ? tankBotAI->TurretAxisControl() : 0.0f; }
float TankBotController::XAxisControl() { return tankBotAI != nullptr ? tankBotAI->XAxisControl() : 0.0f; }
float TankBotController::YAxisControl() { return tankBotAI != nullptr ? tankBotAI->YAxisControl() : 0.0f; }

engine::Task<> TankBotController::OnNetInstantiate(net::MessageInfo info) {
    // The object can be destroyed while the base call is awaited; `self` is tested before any
    // member is touched again.
    const engine::Ref<TankBotController> self(this);
    co_await TankController::OnNetInstantiate(info);
    // The master leaves without a brain here and gets it in `ReanimateBot`.
    if (!self || BattleState::IsMasterClient()) co_return;
    tankBotAI = std::make_unique<DummyTankBotAI>(*this);
    tankBotAI->Init(BotVehicle::BehaviourOf(instantiationData));
}

void TankBotController::ReanimateBot() {
    // Replaces any earlier brain, a placeholder included, and has the new one initialised before
    // the base method runs.
    tankBotAI = std::make_unique<TankBotAI>(*this);
    tankBotAI->Init(BotVehicle::BehaviourOf(instantiationData));
    VehicleController::ReanimateBot();
}

void TankBotController::Update() {
    if (NetView().ViewId == 0 || tankBotAI == nullptr) return;
    // Ownership is asked each frame, so a change of owner switches the routine at the next update.
    if (IsMine()) {
        tankBotAI->MyBotUpdate();
    } else {
        tankBotAI->OthersBotUpdate();
    }
}

void TankBotController::EffectItself(const std::shared_ptr<VehicleEffect>& effect, bool inverted) {
    if (effect != nullptr && BotVehicle::ActsOnBot(*effect)) VehicleController::EffectItself(effect, inverted);
}

void TankBotController::TurretRotation() {
    if (tankBotAI != nullptr) BotVehicle::TurnTurretToTarget(*this, *tankBotAI, false);
}

bool TankBotController::PrimaryFire() {
    // Comes first, so a gun that is not ready neither plays the animation nor sends a call.
    if (!BotVehicle::RegisterShotIfReady(*this)) return false;
    if (engine::Animation* animation = shootAnimation.Get()) animation->Play();
    // These values stand for a miss, which is still sent with victim 0 and damage 0.
    std::int32_t victimId = 0;
    engine::Vector3 point;
    std::int32_t damage = 0;
    FindBotShotTarget(victimId, point, damage);
    net::Network::Rpc(NetView(), kShootCall, net::RpcTarget::All, {victimId, point, damage});
    return true;
}

void TankBotController::FindBotShotTarget(std::int32_t& victimId, engine::Vector3& point, std::int32_t& damage) {
    engine::Transform* shot = ShotPoint();
    engine::Transform* cannon = CannonEnd();
    // An aimed shot goes from the shot point straight to the target and needs no cannon end;
    // otherwise the cannon's forward direction is used.
    const bool aimed = TargetAimed() && IsMine();
    if (shot == nullptr || (cannon == nullptr && !aimed)) return;
    const engine::Vector3 from = shot->position();
    const engine::Vector3 direction = aimed ? (TargetPosition() - from).normalized() : cannon->forward();
    physics::RaycastHit hit;
    if (!physics::Physics::Raycast(from, direction, hit, kShotRange, hitMask) || hit.collider == nullptr) return;
    engine::GameObject* object = hit.collider->gameObject();
    VehicleController* victim = nullptr;
    bool critical = false;
    // A critical zone is known by its tag, whatever its layer, and a bot hit there has its
    // behaviour told who fired.
    if (object->CompareTag(Kroval::Constants::Layer::CRIT_ZONE)) {
        critical = true;
        victim = object->GetComponentInParent<VehicleController>();
        if (victim != nullptr && victim->IsBot()) {
            if (BotAI* brain = victim->GetBotAI(); brain != nullptr && brain->CurrentBehaviour() != nullptr) {
                brain->CurrentBehaviour()->OnCritHit(*this);
            }
        }
    } else if (((1 << object->layer()) & hitMask) != 0) {
        // The shift turns a layer number into its mask bit: layer 8 tests bit 256.
        victim = object->GetComponentInParent<VehicleController>();
    }
    // Set before the victim is confirmed, so a shot that ends on scenery reports its world point
    // with victim 0.
    point = hit.point;
    if (victim == nullptr || victim->data == nullptr || data == nullptr) return;
    // The shot counts only when the way back from the hit meets something.
    if (!physics::Physics::Raycast(hit.point - direction * 0.1f, -direction, hit.distance, BattleState::HitMask())) return;
    // From here the point is in the victim's own frame, not the world's, so it stays on the same
    // spot of a moving vehicle. Readers must tell the two apart by the victim id.
    victimId = victim->data->playerId;
    point = victim->transform()->InverseTransformPoint(hit.point);
    damage = victim->CalcDamage(data->attack, critical);
}

void TankBotController::OnDestroy() {
    BotVehicle::WithdrawSpawnEvent(*this);
    if (tankBotAI != nullptr) tankBotAI->OnBotDestroy();
    TankController::OnDestroy();
}

KR_DERIVED_COMPONENT(TankBotController, TankController);
