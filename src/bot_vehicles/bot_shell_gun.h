// `BotShellGun`: the shells of the bot tanks that fire them (the Ugrastan and Lokmara bots): the
// shell taken from its pool (at once when the pool has one put away, else when it is made) and
// sent off with the bot as owner. The caller registers the shot with a reloaded gun first, on the
// owner and on a copy alike. Stateless; main thread only.
#pragma once

#include "platform/engine/task.h"

class TankController;

namespace BotShellGun {

// Sends a shell off at once when its pool has one put away; false when the caller must wait for a
// new one (`LaunchAsync`).
bool LaunchPooled(TankController& bot);
// Waits for a new shell of the bot's primary shell and sends it off; a bot gone by then sends none.
engine::Task<> LaunchAsync(TankController& bot);

}  // namespace BotShellGun
