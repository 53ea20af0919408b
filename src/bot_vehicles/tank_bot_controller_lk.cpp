/*
 * Splits the tank's work between two clocks: the frame runs the brain, the effects and a copy's
 * motion, while the physics step drives an owned tank. A shot is registered first, then launched
 * from the pool or, failing that, asynchronously.
 */
#include "src/bot_vehicles/tank_bot_controller_lk.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "src/bot_vehicles/bot_shell_gun.h"
#include "src/bot_vehicles/bot_vehicle.h"

bool TankBotControllerLK::PrimaryFire() {
    if (!BotVehicle::RegisterShotIfReady(*this)) return false;
    // The result is not awaited, so true means the shot was accepted, even if its shell is still
    // to come.
    if (!BotShellGun::LaunchPooled(*this)) DoFireAsync();
    return true;
}

engine::Task<> TankBotControllerLK::DoFireAsync() { return BotShellGun::LaunchAsync(*this); }

void TankBotControllerLK::TurretRotation() {
    if (tankBotAI != nullptr) BotVehicle::TurnTurretToTarget(*this, *tankBotAI, true);
}

void TankBotControllerLK::OnVehicleTakesDamage(EventId id, EventInfo* info) {
    TankControllerLK::OnVehicleTakesDamage(id, info);
    if (tankBotAI != nullptr) BotVehicle::PassOwnDamageToBrain(*this, *tankBotAI, id, info);
}

void TankBotControllerLK::OnSwitchMasterFromMe(EventId id, EventInfo* info) {
    TankControllerLK::OnSwitchMasterFromMe(id, info);
    // `Update` counts this down only on frames where the tank is not owned: at 0.02 seconds a
    // frame, 1.0 lasts about 50 frames.
    FreezMoveClone = kCloneFreezeSeconds;
}

void TankBotControllerLK::Update() {
    if (NetView().ViewId == 0 || tankBotAI == nullptr) return;
    if (IsMine()) {
        // The plain brain's update without its driving step: the physics step drives this tank,
        // at the rate its inertia is tuned for.
        tankBotAI->BotAI::MyBotUpdate();
        UpdateEffects();
        return;
    }
    if (FreezMoveClone > 0.0f) {
        FreezMoveClone -= engine::Time::deltaTime();
        return;
    }
    tankBotAI->OthersBotUpdate();
}

void TankBotControllerLK::FixedUpdate() {
    if (NetView().ViewId != 0 && isAvailable && IsMine()) MovePlayer();
}

KR_DERIVED_COMPONENT(TankBotControllerLK, TankControllerLK);
