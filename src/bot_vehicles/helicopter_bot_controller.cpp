/*
 * Keeps one brain in `helicopterBotAI` for the helicopter's whole life as a bot. Instantiation
 * gives a placeholder to clients that are not the master, and `ReanimateBot` replaces whatever is
 * there with a working brain. After that, the frame update, damage and destruction are all passed
 * on to the brain that is held.
 */
#include "src/bot_vehicles/helicopter_bot_controller.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "src/battle_state/battle_state.h"
#include "src/bot_vehicles/bot_vehicle.h"
#include "src/bots/brains/dummy_helicopter_bot_ai.h"
#include "src/fx/scenery/map.h"

KR_DERIVED_COMPONENT(HelicopterBotController, HelicopterController);

engine::Task<> HelicopterBotController::OnNetInstantiate(net::MessageInfo info) {
    // The object can be destroyed while the base set-up is awaited, so this reference is tested
    // before a member is touched again.
    const engine::Ref<HelicopterBotController> self(this);
    co_await HelicopterController::OnNetInstantiate(info);
    if (!self || BattleState::IsMasterClient()) co_return;
    helicopterBotAI = std::make_unique<DummyHelicopterBotAI>(*this);
    helicopterBotAI->Init(BotVehicle::BehaviourOf(instantiationData));
}

void HelicopterBotController::ReanimateBot() {
    helicopterBotAI = std::make_unique<HelicopterBotAI>(*this);
    helicopterBotAI->Init(BotVehicle::BehaviourOf(instantiationData));
    // Without this stop, a second take-over would leave two watch loops running on one vehicle.
    if (outOfMapRoutine) StopRoutine(*outOfMapRoutine);
    outOfMapRoutine = StartRoutine(CheckOutOfMap());
    VehicleController::ReanimateBot();
}

void HelicopterBotController::OnVehicleTakesDamage(EventId id, EventInfo* info) {
    HelicopterController::OnVehicleTakesDamage(id, info);
    if (helicopterBotAI != nullptr) BotVehicle::PassOwnDamageToBrain(*this, *helicopterBotAI, id, info);
}

void HelicopterBotController::EffectItself(const std::shared_ptr<VehicleEffect>& effect, bool inverted) {
    if (effect != nullptr && BotVehicle::ActsOnBot(*effect)) VehicleController::EffectItself(effect, inverted);
}

engine::Routine HelicopterBotController::CheckOutOfMap() {
    while (true) {
        co_yield engine::WaitSeconds{checkOutOfMapDelay};
        // The whole offset, not a unit vector: a helicopter at (100, 0, 0) with the centre at the
        // origin gets (-100, 0, 0).
        worldMapCenterDirection = Map::MapCenterPos() - transform()->position();
    }
}

void HelicopterBotController::Update() {
    // A dead copy still follows the stream to come back, and the master still checks the lifetime.
    if (NetView().ViewId == 0 || helicopterBotAI == nullptr) return;
    if (IsMine()) {
        helicopterBotAI->MyBotUpdate();
    } else {
        helicopterBotAI->OthersBotUpdate();
    }
}

void HelicopterBotController::OnDestroy() {
    BotVehicle::WithdrawSpawnEvent(*this);
    // The brain is told while the vehicle is still whole, because it holds a reference to it.
    if (helicopterBotAI != nullptr) helicopterBotAI->OnBotDestroy();
    HelicopterController::OnDestroy();
}
