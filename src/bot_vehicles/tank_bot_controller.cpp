/*
 * Sends the tank's primary fire to the shared instant-hit routine.
 */
#include "src/bot_vehicles/tank_bot_controller.h"

#include "platform/engine/component_registry.h"
#include "src/bot_vehicles/bot_hit_scan.h"

bool TankBotController::PrimaryFire() { return BotHitScan::Fire(*this); }

KR_DERIVED_COMPONENT(TankBotController, TankController);
