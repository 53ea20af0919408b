/*
 * Adapts the shared bot form to a ship: damage reaches the brain after the ship has handled it,
 * and the turrets are aimed after the brain's update.
 */
#include "src/bot_vehicles/ship_bot_controller.h"

#include "platform/engine/component_registry.h"
#include "platform/physics/rigidbody.h"

KR_DERIVED_COMPONENT(ShipBotController, ShipController);

void ShipBotController::ReanimateBot() {
    physics::Rigidbody* body = rb.Get();
    // Must be read before the base take-over, which can change it.
    const float mass = body != nullptr ? body->mass() : 0.0f;
    BotForm::ReanimateBot();
    if (body != nullptr) body->SetMass(mass);
}

void ShipBotController::OnVehicleTakesDamage(EventId id, EventInfo* info) {
    ShipController::OnVehicleTakesDamage(id, info);
    if (tankBotAI != nullptr) BotVehicle::PassOwnDamageToBrain(*this, *tankBotAI, id, info);
}

void ShipBotController::Update() {
    if (NetView().ViewId == 0 || tankBotAI == nullptr) return;
    RunBrain();
    RotationShipTurrets();
}
