/*
 * Sends off a bot tank's shell through two entries that share the same pose and launch steps. The
 * immediate one takes a shell from the pool and returns false if it gets none; the caller can then
 * run the waiting one, which suspends until a shell is delivered. Either way the shell is
 * activated with the bot's attack, hit mask and speed.
 */
#include "src/bot_vehicles/bot_shell_gun.h"

#include <cmath>

#include "platform/engine/animation.h"
#include "platform/engine/transform.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/tanks/tank_controller.h"
#include "src/weapons/gun_shell_info.h"
#include "src/weapons/shell.h"
#include "src/weapons/shell_pool_manager.h"

namespace BotShellGun {

namespace {

constexpr float kShotVolume = 1.1f;

// The shot's start: along the shot point, or at the aimed target where this client drives.
void ShotPose(TankController& bot, engine::Vector3& position, engine::Quaternion& rotation) {
    engine::Transform* shot = bot.ShotPoint();
    if (shot == nullptr) {
        position = bot.transform()->position();
        rotation = bot.transform()->rotation();
        return;
    }
    position = shot->position();
    // Only the owner aims at the target itself; the shot point's up vector then settles the
    // shell's roll.
    rotation = bot.TargetAimed() && bot.IsMine()
                   ? engine::Quaternion::LookRotation((bot.TargetPosition() - position).normalized(), shot->up())
                   : shot->rotation();
}

void Launch(TankController& bot, Shell& shell) {
    if (engine::Animation* animation = bot.shootAnimation.Get()) animation->Play();
    if (engine::Transform* cannon = bot.CannonEnd(); cannon != nullptr && bot.shotPrefab != nullptr) {
        EffectPoolDispatcher::GetFromPool(bot.shotPrefab, cannon->position(), cannon->rotation(), true, cannon, false);
    }
    // The shell gets the speed without its sign, so a bot reversing at -5 passes 5.
    shell.SetOwnerSpeed(std::fabs(bot.curSpeed));
    bot.continuousFire = false;
    shell.Activate(bot, bot.data != nullptr ? bot.data->attack : 0, bot.hitMask, -1, ShellType::Usual);
    if (bot.shotSound != nullptr) {
        engine::Transform* shot = bot.ShotPoint();
        AudioDispatcher::PlayClipAtPosition(bot.shotSound, shot != nullptr ? shot->position() : bot.transform()->position(),
                                            kShotVolume, nullptr);
    }
}

}  // namespace

bool LaunchPooled(TankController& bot) {
    // A bot with no primary shell counts as done, because waiting would produce no shell either.
    if (bot.primaryShellInfo == nullptr) return true;
    engine::Vector3 position;
    engine::Quaternion rotation;
    ShotPose(bot, position, rotation);
    Shell* pooled = ShellPoolManager::TryGetShell(bot.primaryShellInfo->shellPrefabName, position, rotation);
    if (pooled == nullptr) return false;
    Launch(bot, *pooled);
    return true;
}

engine::Task<> LaunchAsync(TankController& bot) {
    if (bot.primaryShellInfo == nullptr) co_return;
    const engine::Ref<TankController> self(&bot);
    engine::Vector3 position;
    engine::Quaternion rotation;
    // The pose is taken before the wait, so a shell delivered later still starts where the gun was
    // at the call, while speed and attack are read after it.
    ShotPose(bot, position, rotation);
    Shell* shell = co_await ShellPoolManager::GetShell(bot.primaryShellInfo->shellPrefabName, position, rotation);
    // The bot can be destroyed during the wait, so the reference must be tested before the bot is
    // touched again.
    if (!self || shell == nullptr) co_return;
    Launch(bot, *shell);
}

}  // namespace BotShellGun
