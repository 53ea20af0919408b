/*
 * Fires a tank's shell, tells the room of it and plays the hit and explosion sounds, as free
 * functions that keep no state of their own. `Fire` checks the weapon, registers the shot, works
 * out its pose and gets a shell, at once from the pool or later through a task; both ways end in
 * `Launch`. `AnnounceShot` sends the player's id, and `ReplayAnnouncedShot` checks it on the
 * receiving clients and calls the tank's `PrimaryFire`.
 */
#include "src/vehicles/tanks/tank_shell_gun.h"

#include <cmath>
#include <cstdint>

#include "platform/engine/animation.h"
#include "platform/engine/transform.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/vehicles/base/battle_camera_state.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_sender_check.h"
#include "src/vehicles/base/vehicle_shell_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"
#include "src/vehicles/tanks/tank_controller.h"

namespace TankShellGun {

namespace {

constexpr float kShotVolume = 1.1f;
constexpr float kHitVolume = 1.2f;
constexpr float kExplosionVolume = 1.2f;

// The shot's start: along the shot point, or at the aimed target for the own tank. False without a
// shot point (no shot flies).
bool ShotPose(TankController& tank, engine::Vector3& position, engine::Quaternion& rotation) {
    engine::Transform* from = tank.ShotPoint();
    if (from == nullptr) return false;
    position = from->position();
    // Only the main tank's shot is turned from the shot point straight at the target; other tanks'
    // shots follow the barrel, even if a target is set.
    rotation = tank.TargetAimed() && tank.IsMain()
                   ? engine::Quaternion::LookRotation((tank.TargetPosition() - position).normalized(), from->up())
                   : from->rotation();
    return true;
}

void Launch(TankController& tank, Shell& shell) {
    if (engine::Animation* animation = tank.shootAnimation.Get()) animation->Play();
    if (engine::Transform* cannon = tank.CannonEnd(); cannon != nullptr && tank.shotPrefab != nullptr) {
        EffectPoolDispatcher::GetFromPool(tank.shotPrefab, cannon->position(), cannon->rotation(), true, cannon, false);
    }
    tank.continuousFire = false;
    // Speed goes in without its sign, so reversing at -5 counts like driving at 5.
    UpwardLink<VehicleShellServices>::Get().Activate(shell, tank, std::fabs(tank.curSpeed), tank.Attack(), tank.hitMask, -1,
                                                     ShellType::Usual);
    if (tank.shotSound != nullptr) {
        if (engine::Transform* point = tank.ShotPoint()) {
            AudioDispatcher::PlayClipAtPosition(tank.shotSound, point->position(), kShotVolume, nullptr);
        }
    }
}

// The pool had no shell ready: it makes one, and the shot flies once it is there.
engine::Task<> LaunchAsync(TankController& tank, std::string shellPrefabName, engine::Vector3 position,
                           engine::Quaternion rotation) {
    // `tank` is a plain reference and does not keep the object alive, so this reference tells
    // after the wait whether it still exists. Name and pose are taken by value because the
    // caller's variables are gone by then; the shell starts from the pose at the moment of firing.
    const engine::Ref<TankController> self(&tank);
    const engine::Task<Shell*> taking = UpwardLink<VehicleShellServices>::Get().GetShell(shellPrefabName, position, rotation);
    co_await taking;
    Shell* shell = taking.Result();
    if (!self || shell == nullptr) co_return;
    Launch(tank, *shell);
}

}  // namespace

bool Fire(TankController& tank, std::string shellPrefabName) {
    tank.MarkActivity("fire");
    VehicleWeaponServices& weaponServices = UpwardLink<VehicleWeaponServices>::Get();
    Weapon* weapon = tank.GetWeapon(tank.DefaultShellType());
    // The only way to get false: no weapon, or one not ready. True means the shot was registered,
    // not that a shell flies.
    if (weapon == nullptr || !weaponServices.IsReady(*weapon)) return false;
    if (tank.IsMine()) UpwardLink<VehicleHudServices>::Get().SimulateReloading(tank.DefaultShellType());
    // Comes before the pose is known, so a tank without a shot point still spends the shot.
    weaponServices.RegisterShot(*weapon);
    engine::Vector3 position;
    engine::Quaternion rotation;
    if (!ShotPose(tank, position, rotation)) return true;
    // A waiting shell flies at once without a task: shots come every few seconds all battle long.
    if (Shell* pooled = UpwardLink<VehicleShellServices>::Get().TryGetShell(shellPrefabName, position, rotation)) {
        Launch(tank, *pooled);
    } else {
        // The last use of the name, so it can be moved; `TryGetShell` above still needed it.
        LaunchAsync(tank, std::move(shellPrefabName), position, rotation);
    }
    return true;
}

void AnnounceShot(const VehicleController& tank) {
    if (tank.data == nullptr) return;
    // The receivers match the first number against their tank's player id; the replay does not
    // read the second, the shell type.
    EventInfo_II fired(tank.data->playerId, static_cast<std::int32_t>(tank.DefaultShellType()));
    Dispatcher::Send(EventId::StartBurstFire, &fired, Dispatcher::EventTargetType::ToAll);
}

void ReplayAnnouncedShot(TankController& tank, EventInfo* info) {
    const auto* fired = dynamic_cast<const EventInfo_II*>(info);
    // The announcement goes to all, the shooter included, whose shell already flies; `IsMine`
    // keeps it from firing twice.
    if (fired == nullptr || tank.data == nullptr || fired->int1 != tank.data->playerId || tank.IsMine()) return;
    if (!VehicleSenderCheck::FromOwnerOrMaster(tank, Dispatcher::CurrentSender(), "a shot (206)")) return;
    // At the lowest graphics level other tanks' shots are not replayed, except for the main tank.
    if (tank.IsMain() || Settings::GraphicsLevel() > GraphicsLevel::lowQuality) tank.PrimaryFire();
}

void PlayHitSound(VehicleController& tank, EventInfo* info) {
    auto* payload = dynamic_cast<EventInfo_U*>(info);
    std::int32_t victimId = 0;
    // The victim's id is compared before the whole hit is read, so batches for other vehicles drop
    // out early. `victimId` counts only when `VictimId` returns true; its starting 0 is no player.
    if (payload == nullptr || tank.data == nullptr || tank.blowSound == nullptr ||
        !VehicleSenderCheck::VictimId(payload->objects, victimId) || victimId != tank.data->playerId) {
        return;
    }
    VehicleSenderCheck::Hit hit;
    if (!VehicleSenderCheck::ReadHit(payload->objects, Dispatcher::CurrentSender(), "the hit sound of a batch (1509)", hit)) {
        return;
    }
    // The hit point is in the vehicle's own space, so the sound lands on the right spot of the
    // hull wherever this client shows the vehicle.
    AudioDispatcher::PlayClipAtPosition(tank.blowSound, tank.transform()->TransformPoint(hit.point), kHitVolume, nullptr);
}

void PlayExplosionSound(VehicleController& tank) {
    if (tank.explosionSound == nullptr) return;
    engine::Transform* camera = UpwardLink<BattleCameraState>::Get().CameraTransform();
    // The main tank's explosion sounds at the camera, so distance does not weaken it. Without a
    // camera it falls back to the tank, as for the others.
    engine::Transform* at = tank.IsMain() && camera != nullptr ? camera : tank.transform();
    AudioDispatcher::PlayClipAtPosition(tank.explosionSound, at->position(), kExplosionVolume, at);
}

}  // namespace TankShellGun
