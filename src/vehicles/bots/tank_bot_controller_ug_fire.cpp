// The Ugrastan bot's shells: the shot registered with the owner's gun, the shell taken from its
// pool (at once when the pool has one put away, else when it is made) and sent off with the bot as
// owner. A copy flies the same shell for show when the owner announces the shot.
#include <cmath>

#include "platform/engine/animation.h"
#include "platform/engine/transform.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/bots/bot_vehicle.h"
#include "src/vehicles/bots/tank_bot_controller_ug.h"
#include "src/weapons/gun_shell_info.h"
#include "src/weapons/shell.h"
#include "src/weapons/shell_pool_manager.h"

namespace {

constexpr float kShotVolume = 1.1f;

}  // namespace

bool TankBotControllerUG::PrimaryFire() {
    // A copy fires only to show a shot its owner announced: its gun reloads on the owner alone.
    if (IsMine() && !BotVehicle::RegisterShotIfReady(*this)) return false;
    engine::Vector3 position;
    engine::Quaternion rotation;
    ShotPose(position, rotation);
    Shell* pooled = primaryShellInfo != nullptr
                        ? ShellPoolManager::TryGetShell(primaryShellInfo->shellPrefabName, position, rotation)
                        : nullptr;
    if (pooled != nullptr) {
        LaunchShell(*pooled);
    } else {
        DoPrimaryFireAsync();
    }
    return true;
}

engine::Task<> TankBotControllerUG::DoPrimaryFireAsync() {
    if (primaryShellInfo == nullptr) co_return;
    const engine::Ref<TankBotControllerUG> self(this);
    engine::Vector3 position;
    engine::Quaternion rotation;
    ShotPose(position, rotation);
    Shell* shell = co_await ShellPoolManager::GetShell(primaryShellInfo->shellPrefabName, position, rotation);
    if (!self || shell == nullptr) co_return;
    LaunchShell(*shell);
}

void TankBotControllerUG::ShotPose(engine::Vector3& position, engine::Quaternion& rotation) {
    engine::Transform* shot = ShotPoint();
    if (shot == nullptr) {
        position = transform()->position();
        rotation = transform()->rotation();
        return;
    }
    position = shot->position();
    rotation = TargetAimed() && IsMine()
                   ? engine::Quaternion::LookRotation((TargetPosition() - position).normalized(), shot->up())
                   : shot->rotation();
}

void TankBotControllerUG::LaunchShell(Shell& shell) {
    if (engine::Animation* animation = shootAnimation.Get()) animation->Play();
    if (engine::Transform* cannon = CannonEnd(); cannon != nullptr && shotPrefab != nullptr) {
        EffectPoolDispatcher::GetFromPool(shotPrefab, cannon->position(), cannon->rotation(), true, cannon, false);
    }
    shell.SetOwnerSpeed(std::fabs(curSpeed));
    continuousFire = false;
    shell.Activate(*this, data != nullptr ? data->attack : 0, hitMask, -1, ShellType::Usual);
    if (shotSound != nullptr) {
        engine::Transform* shot = ShotPoint();
        AudioDispatcher::PlayClipAtPosition(shotSound, shot != nullptr ? shot->position() : transform()->position(),
                                            kShotVolume, nullptr);
    }
}
