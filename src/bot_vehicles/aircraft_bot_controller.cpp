#include "src/bot_vehicles/aircraft_bot_controller.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "src/battle_state/battle_state.h"
#include "src/bot_vehicles/bot_vehicle.h"
#include "src/bots/brains/dummy_aircraft_bot_ai.h"
#include "src/fx/scenery/map.h"

KR_DERIVED_COMPONENT(AircraftBotController, AircraftController);

float AircraftBotController::MissileAimingDuration() const {
    return AircraftController::MissileAimingDuration() * MISSILE_AIMING_DURATION_MULTIPLIER;
}

engine::Task<> AircraftBotController::OnNetInstantiate(net::MessageInfo info) {
    const engine::Ref<AircraftBotController> self(this);
    co_await AircraftController::OnNetInstantiate(info);
    if (!self || BattleState::IsMasterClient()) co_return;
    aircraftBotAI = std::make_unique<DummyAircraftBotAI>(*this);
    aircraftBotAI->Init(BotVehicle::BehaviourOf(instantiationData));
}

void AircraftBotController::ReanimateBot() {
    aircraftBotAI = std::make_unique<AircraftBotAI>(*this);
    aircraftBotAI->Init(BotVehicle::BehaviourOf(instantiationData));
    if (outOfMapRoutine) StopRoutine(*outOfMapRoutine);
    outOfMapRoutine = StartRoutine(CheckOutOfMap());
    VehicleController::ReanimateBot();
}

void AircraftBotController::OnVehicleTakesDamage(EventId id, EventInfo* info) {
    AircraftController::OnVehicleTakesDamage(id, info);
    if (aircraftBotAI != nullptr) BotVehicle::PassOwnDamageToBrain(*this, *aircraftBotAI, id, info);
}

void AircraftBotController::EffectItself(const std::shared_ptr<VehicleEffect>& effect, bool inverted) {
    if (effect != nullptr && BotVehicle::ActsOnBot(*effect)) VehicleController::EffectItself(effect, inverted);
}

void AircraftBotController::Update() {
    if (NetView().ViewId == 0 || aircraftBotAI == nullptr) return;
    if (IsMine()) {
        aircraftBotAI->MyBotUpdate();
        SetOwnSpeed(aircraftBotAI->ThrottleLevelInputLevelInputAxis());
    } else {
        aircraftBotAI->OthersBotUpdate();
        SetCopySpeed();
    }
}

void AircraftBotController::OnDestroy() {
    BotVehicle::WithdrawSpawnEvent(*this);
    if (aircraftBotAI != nullptr) aircraftBotAI->OnBotDestroy();
    AircraftController::OnDestroy();
}

engine::Routine AircraftBotController::CheckOutOfMap() {
    while (true) {
        co_yield engine::WaitSeconds{checkOutOfMapDelay};
        const engine::Vector3 position = transform()->position();
        worldMapCenterDirection = Map::MapCenterPos() - position;
        const physics::Collider* playable = Map::OutOfMapCol();
        const bool away = engine::Vector3::Dot(transform()->forward(), worldMapCenterDirection) < 0.0f;
        if (playable != nullptr && !playable->bounds().Contains(position) && away && !IsFireLesson()) {
            StartRoutine(RotateToMapCenter());
        }
    }
}
