/*
 * Gives the respawn effect its chance before each brain update, and sends primary fire to the
 * shared instant-hit routine.
 */
#include "src/bot_vehicles/tank_bot_controller_zk.h"

#include "platform/engine/component_registry.h"
#include "src/bot_vehicles/bot_hit_scan.h"

bool TankBotControllerZK::PrimaryFire() { return BotHitScan::Fire(*this); }

void TankBotControllerZK::Update() {
    ShowRespawnEffectIfNeed();
    RunBrain();
}

KR_DERIVED_COMPONENT(TankBotControllerZK, TankControllerZK);
