// `BotHitScan`: the hit-scan shot of the bot tanks whose gun hits instantly (the plain bot tank
// and the Zundrak bot): a ray of `kShotRange` from the shot point along the gun, or at the aimed
// target on the client that drives the bot, told to every client with "Shoot". A crit on a bot
// victim turns that bot on the shooter. Stateless; main thread only.
#pragma once

class TankController;

namespace BotHitScan {

inline constexpr float kShotRange = 500.0f;

// Marks activity; false (nothing sent) while the gun reloads, else registers the shot, plays the
// shot animation and sends "Shoot" with what the ray met.
bool Fire(TankController& bot);

}  // namespace BotHitScan
