// `BotVehicle`: what every bot controller of the ground titles does alike, whatever title
// controller it derives from: the behaviour its brain starts with, the gun's readiness for a shot,
// the turret it turns toward the brain's target, the effects it lets act and the spawn event it
// takes back from the room's cache. Stateless; main thread only.
#pragma once

#include <cstdint>

#include "platform/net/value.h"
#include "src/battle_state/bot_behaviours.h"
#include "src/core/event_id.h"

class BotAI;
class VehicleController;
class VehicleEffect;
class EventInfo;

namespace BotVehicle {

// The behaviour the bot's instantiation data carries; `Target` for data that is no bot's.
BotBehaviours BehaviourOf(const net::ObjectArray& instantiationData);

// Marks the bot active and, when the gun of its default shell type is reloaded, registers the shot
// with it; false (nothing registered) while it reloads.
bool RegisterShotIfReady(VehicleController& vehicle);

// Only an effect from a consumable acts on a bot.
bool ActsOnBot(const VehicleEffect& effect);

// Turns the turret toward the brain's target by this frame's step, or back to straight ahead while
// centring. With `storesLastYaw` the turret's yaw is kept as the vehicle's last turret rotation
// first, as the titles whose controllers watch it for their turret sound need.
void TurnTurretToTarget(VehicleController& vehicle, BotAI& brain, bool storesLastYaw);

// Hands a damage event (1501) to the brain when it names this bot as the victim.
void PassOwnDamageToBrain(const VehicleController& vehicle, BotAI& brain, EventId id, EventInfo* info);

// Removes the bot's cached spawn event from the room, so later joiners do not make it again. Only
// the master of a battle still going sends it: any other client, and a master that has left the
// room or whose battle is over or gone (the scene closing), keeps the event for the bot lives on.
void WithdrawSpawnEvent(const VehicleController& vehicle);

}  // namespace BotVehicle
