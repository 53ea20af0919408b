/*
 * Fires a timed stream of pooled shells from a mounted gun. Network creation reads the duration,
 * mounts the gun and starts both the shot clock and the shutdown timer; `Update` then calls
 * `Shoot` whenever a shot is due. A shell ready in the pool is launched in the same frame,
 * otherwise `ShootAsync` waits for one, and both ways end in `Launch`. Timer, owner's death and
 * destruction all stop the gun through `Shutdown`.
 */
#include "src/weapons/machine_gun.h"

#include <cmath>
#include <span>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/core/collection_extensions.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/shell.h"
#include "src/weapons/shell_pool_manager.h"

KR_DERIVED_COMPONENT(MachineGun, SuperWeapon, KR_FIELD(shellPrefabName), KR_FIELD(firstShotSounds),
                     KR_FIELD(moreShotSounds), KR_FIELD(shotEffect), KR_FIELD(shotDelay));

namespace {

constexpr float kShotVolume = 1.1f;

}  // namespace

bool MachineGun::OnNetInstantiate(const net::MessageInfo& info) {
    if (!SuperWeapon::OnNetInstantiate(info)) return false;
    // Must precede `StartShooting`, which hands `duration` to the shutdown timer.
    ApplyParameters();
    SetPosition();
    StartShooting();
    FollowOwnersLife();
    return true;
}

void MachineGun::ApplyParameters() { duration = consumableInfo->duration; }

void MachineGun::SetPosition() {
    shotPoint = Mount(BattleItemKind::MachineGun);
}

void MachineGun::StartShooting() {
    isShooting = true;
    // The first shot comes one delay after the start, not at once.
    nextShotTime = engine::Time::time() + shotDelay;
    Invoke(&MachineGun::Shutdown, duration);
}

void MachineGun::Update() {
    if (isShooting && owner && engine::Time::time() > nextShotTime) Shoot();
}

void MachineGun::Shoot() {
    ++shotCount;
    // The count was raised just above, so shots 1 to 3 take the first list and the fourth starts
    // the other.
    const std::vector<audio::AudioClipPtr>& clips = shotCount <= FIRST_SHOTS_AMOUNT ? firstShotSounds : moreShotSounds;
    audio::AudioClipPtr clip =
        CollectionExtensions::GetRandomItemOrDefault(std::span<const audio::AudioClipPtr>(clips));
    const std::int32_t damage = CalcPower(nullptr);
    const engine::Transform* self = transform();
    const engine::Vector3 position = self->position();
    engine::Vector3 direction = self->forward();
    if (owner->IsMain()) {
        if (owner->TargetAimed()) direction = (owner->TargetPosition() - position).normalized();
    } else {
        // Copies elsewhere do not read the owner's aimed point; they work out a direction from
        // `target`.
        direction = GetCloneShotDirection();
    }
    const engine::Quaternion rotation = engine::Quaternion::LookRotation(direction);
    // Counted from now, not from the due time: with a delay of 0.25, a shot due at 1.25 but fired
    // at 1.30 puts the next at 1.55, so slow frames cause no burst. Set before a shell is sought,
    // so waiting for one does not make `Update` fire again in the next frame.
    nextShotTime = engine::Time::time() + shotDelay;
    if (Shell* shell = ShellPoolManager::TryGetShell(shellPrefabName, position, rotation)) {
        Launch(*shell, damage, clip);
        return;
    }
    ShootAsync(position, rotation, damage, std::move(clip));
}

// The arguments are taken by value because they must outlive the caller's locals while the
// coroutine is suspended. The shell starts from the pose of the moment of firing.
engine::Task<> MachineGun::ShootAsync(engine::Vector3 position, engine::Quaternion rotation, std::int32_t damage,
                                      audio::AudioClipPtr clip) {
    const engine::Ref<MachineGun> self(this);
    const engine::Task<Shell*> taking = ShellPoolManager::GetShell(shellPrefabName, position, rotation);
    co_await taking;
    Shell* shell = taking.IsFaulted() ? nullptr : taking.Result();
    if (shell == nullptr) co_return;
    // Gun or owner may have gone during the wait. The shell is already taken by then, so it has to
    // be given back.
    if (!self || !self->owner) {
        ShellPoolManager::ReturnToPool(*shell);
        co_return;
    }
    self->Launch(*shell, damage, clip);
}

void MachineGun::Launch(Shell& shell, std::int32_t damage, const audio::AudioClipPtr& clip) {
    // The sign is dropped: a vehicle reversing at -8 passes 8.
    shell.SetOwnerSpeed(std::fabs(owner->CurrentSpeed()));
    // A victim of -1 means no vehicle is looked up in `Shell::Update`, so the shell flies straight
    // on other clients too.
    shell.Activate(*owner, damage, owner->HitMask(), -1, ShellType::MachineGun);
    const engine::Transform* self = transform();
    if (shotEffect != nullptr) {
        EffectPoolDispatcher::GetFromPool(shotEffect, self->position(), self->rotation(), true, shotPoint, false);
    }
    if (clip != nullptr) AudioDispatcher::PlayClipAtPosition(clip, self->position(), kShotVolume, nullptr);
}

engine::Vector3 MachineGun::GetCloneShotDirection() const {
    const engine::Transform* self = transform();
    const engine::Vector3 forward = self->forward();
    if (!target) return forward;
    const engine::Vector3 toTarget = (target->transform()->position() - self->position()).normalized();
    // With a limit of 30 degrees, a target 20 off the barrel is fired at directly; at 40 the shot
    // goes straight ahead.
    return engine::Vector3::Angle(toTarget, forward) < owner->MaxShootAngle() ? toTarget : forward;
}

void MachineGun::Shutdown() {
    isShooting = false;
    // `Shutdown` can come before its timer, on a kill or a destruction, and the pending call must
    // not run afterwards.
    CancelInvoke(&MachineGun::Shutdown);
    if (IsMine()) RemoveFromRoom();
}

void MachineGun::OnOwnerKilled() {
    if (IsMine()) Shutdown();
}

void MachineGun::OnDestroy() {
    // The owner's copy is left out because `Shutdown` there would ask for the removal of an object
    // that is already going.
    if (!IsMine()) Shutdown();
    SuperWeapon::OnDestroy();
}
