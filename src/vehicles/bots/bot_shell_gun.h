// `BotShellGun`: the shells of the bot tanks that fire them (the Ugrastan and Lokmara bots): the
// shot registered with the owner's gun, the shell taken from its pool (at once when the pool has
// one put away, else when it is made) and sent off with the bot as owner. A copy fires only to
// show a shot its owner announced, so its gun reloads on the owner alone. Stateless; main thread
// only.
#pragma once

#include "platform/engine/task.h"

class TankController;

namespace BotShellGun {

// Always on a copy; on the owner, when the gun is reloaded, and the shot is registered with it.
bool TakeShot(TankController& bot);
// Sends a shell off at once when its pool has one put away; false when the caller must wait for a
// new one (`LaunchAsync`).
bool LaunchPooled(TankController& bot);
// Waits for a new shell of the bot's primary shell and sends it off; a bot gone by then sends none.
engine::Task<> LaunchAsync(TankController& bot);

}  // namespace BotShellGun
