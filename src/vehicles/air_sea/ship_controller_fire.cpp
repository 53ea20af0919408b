// The ship's salvo, its announcement to the room and the copies' replay of it, and the ship's
// explosion and collision sounds.
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/animation.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait_instructions.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/sound_events_item.h"
#include "src/fx/audio/sound_events_kit.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/scenery/prefabs_collection_data.h"
#include "src/vehicles/air_sea/ship_controller.h"
#include "src/vehicles/base/battle_camera_state.h"
#include "src/vehicles/base/primary_shot.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_sender_check.h"
#include "src/vehicles/base/vehicle_shell_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

bool ShipController::PrimaryFire() {
    if (!PrimaryShot::Register(*this)) return false;
    // The task is not awaited, so true means that the salvo was accepted, not that all its shots
    // have left.
    Salvo();
    return true;
}

void ShipController::StartBurst() {
    if (data == nullptr) return;
    EventInfo_II started(data->playerId, static_cast<std::int32_t>(DefaultShellType()));
    Dispatcher::Send(EventId::StartBurstFire, &started, Dispatcher::EventTargetType::ToAll);
}

void ShipController::OnStartBurstFire(EventId /*id*/, EventInfo* info) {
    const auto* started = dynamic_cast<const EventInfo_II*>(info);
    // The event goes to everyone, and the owner already fires through PrimaryFire, so IsMine()
    // keeps it from firing a second salvo. An event for another ship or with another payload is
    // dropped as well.
    if (started == nullptr || data == nullptr || started->int1 != data->playerId || IsMine()) return;
    if (!VehicleSenderCheck::FromOwnerOrMaster(*this, Dispatcher::CurrentSender(), "a salvo (206)")) return;
    // The announced type is only checked here. Salvo takes no argument, and its shots use this
    // ship's own primaryShellInfo.
    if (!VehicleSenderCheck::KnownShellType(started->int2)) {
        engine::Debug::LogWarning(fmt::format("[ShipController] a salvo (206) dropped: unknown shell type {0}", started->int2));
        return;
    }
    Salvo();
}

// Each wait may outlive the ship, so the reference is tested after every one before a member is
// read or counted.
engine::Task<> ShipController::Salvo() {
    const engine::Ref<ShipController> self(this);
    const std::int32_t count = static_cast<std::int32_t>(tuning.countShootShell);
    // Whole milliseconds, as the tuning states them.
    const float delay = static_cast<float>(static_cast<std::int32_t>(tuning.delayShootShell)) / 1000.0f;
    // The first shot is always a full one and is fired whatever the count, so a count of 0 or 1
    // still gives one shot.
    co_await FireShot(false);
    if (!self) co_return;
    ++salvoWaits;
    co_await engine::WaitSeconds{delay};
    // One shot is already out, so a count of 3 runs this twice. A wait follows the last shot too,
    // which keeps salvoWaits in step with the shots.
    for (std::int32_t i = 0; i < count - 1; ++i) {
        if (!self) co_return;
        co_await FireShot(tuning.isBurstOnlyEffects);
        if (!self) co_return;
        ++salvoWaits;
        co_await engine::WaitSeconds{delay};
    }
}

engine::Task<> ShipController::FireShot(bool effectsOnly) {
    const engine::Ref<ShipController> self(this);
    engine::Transform* point = GetShotPoint(BattleItemKind::None);
    // When this is skipped the shot is still shown below, so an effects-only shot keeps its
    // animation, flash and sound.
    if (!effectsOnly && point != nullptr && primaryShellInfo != nullptr) {
        const engine::Vector3 position = point->position();
        // Only the local player's ship with a target in aim sends the shell straight at it. Any
        // other shot follows the barrel, which may still be turning.
        const engine::Quaternion rotation =
            TargetAimed() && IsMain() ? engine::Quaternion::LookRotation((TargetPosition() - position).normalized(), point->up())
                                      : point->rotation();
        const ShellFacts shell = UpwardLink<VehicleWeaponServices>::Get().Facts(*primaryShellInfo);
        VehicleShellServices& shells = UpwardLink<VehicleShellServices>::Get();
        // A waiting shell flies at once; only an empty pool makes the salvo wait for one.
        Shell* taken = shells.TryGetShell(shell.shellPrefabName, position, rotation);
        if (taken == nullptr) {
            // Position and rotation were taken before the wait, so a late shell starts from where
            // the gun was when the shot was due. The task stays in a local because its result is
            // read after the wait.
            const engine::Task<Shell*> taking = shells.GetShell(shell.shellPrefabName, position, rotation);
            co_await taking;
            if (!self) co_return;
            taken = taking.Result();
        }
        if (taken != nullptr) {
            continuousFire = false;
            // The shell gets the size of the ship's speed without its sign, so sailing astern
            // counts like sailing ahead. Without vehicle data the attack is 0.
            shells.Activate(*taken, *this, std::fabs(curSpeed), data != nullptr ? data->attack : 0, hitMask, -1,
                            ShellType::Usual);
            // Kept in a member so that later effects-only shots of the salvo, which take no shell,
            // can still play this sound.
            shotSound = shells.ShotSound(*taken);
        } else {
            engine::Debug::LogError(fmt::format("The shell '{0}' could not be taken from the pool", shell.shellPrefabName));
        }
    }
    ShowShot();
}

void ShipController::ShowShot() {
    // Played before the effect point is looked up, so it does not depend on the flash or the
    // sound.
    if (engine::Animation* animation = shootAnimation.Get()) animation->Play();
    engine::Transform* at = GetShotEffectPoint(BattleItemKind::None);
    if (at == nullptr) return;
    const PrefabsCollectionData* prefabs = vehicleSettings.prefabsCD.get();
    if (const auto effect = prefabs != nullptr ? (*prefabs)[PrefabsCollectionEnum::Shot] : nullptr) {
        EffectPoolDispatcher::GetFromPool(effect, at->position(), at->rotation(), false, nullptr, false);
    }
    if (shotSound != nullptr) AudioDispatcher::PlayClipAtPosition(shotSound, at->position(), nullptr);
}

void ShipController::PlayExplosionSound() {
    if (soundsCD == nullptr) return;
    engine::Transform* camera = UpwardLink<BattleCameraState>::Get().CameraTransform();
    // The player's own explosion is placed at the camera, so distance does not weaken it. Other
    // ships sound from where they are.
    const engine::Vector3 at = IsMain() && camera != nullptr ? camera->position() : transform()->position();
    AudioPlayer3d player = AudioDispatcher::Player3d(at);
    SoundEventsKit kit = soundsCD->Kit(SoundsCollectionEnum::Explosion);
    player.Play(kit.Auto(SoundEventsEnum::Default, Kroval::ObjectEnum::Unknown, 0.0f), engine::Time::time());
}

void ShipController::PlayExplosionEffect() {
    const PrefabsCollectionData* prefabs = vehicleSettings.prefabsCD.get();
    const auto effect = prefabs != nullptr ? (*prefabs)[PrefabsCollectionEnum::Explosion] : nullptr;
    if (effect == nullptr) return;
    const engine::Vector3 at = transform()->position() + engine::Vector3::up() * 2.0f + engine::Vector3::forward() * 5.0f;
    engine::Transform* camera = UpwardLink<BattleCameraState>::Get().CameraTransform();
    // Turns the effect towards the viewer. Without a camera a fixed direction is used, since
    // LookRotation needs a vector that is not zero.
    const engine::Vector3 look = camera != nullptr ? camera->position() - transform()->position() : engine::Vector3::forward();
    EffectPoolDispatcher::GetFromPool(effect, at, engine::Quaternion::LookRotation(look), false, nullptr, false);
}

void ShipController::OnCollisionEnter(const physics::Collision& collision) {
    const float now = engine::Time::time();
    // The cool-down is tested first, so a hull scraping along an obstacle does not start a sound
    // with every contact.
    if (collision.collider == nullptr || soundsCD == nullptr || !player3dCollision.isCoolDown(now)) return;
    SoundEventsKit kit = soundsCD->Kit(SoundsCollectionEnum::Collision);
    kit.Auto(SoundEventsEnum::Default, vehicleSettings.objectType, 0.0f);
    const engine::GameObject* other = collision.collider->gameObject();
    // The layer is an index and the mask holds one bit per layer: layer 9 becomes 1 << 9 = 512.
    if (((1 << other->layer()) & BattleState::CommonVehicleMask()) != 0) {
        // Of two colliding vehicles only one sounds: the lower sound type, then the lower id.
        const VehicleController* vehicle = other->GetComponentInParent<VehicleController>();
        if (vehicle != nullptr && kit.First() != nullptr) {
            SoundEventsKit theirs = soundsCD->Kit(SoundsCollectionEnum::Collision);
            theirs.Auto(SoundEventsEnum::Default, vehicle->vehicleSettings.objectType, 0.0f);
            if (theirs.First() != nullptr) {
                const auto mine = kit.First()->SoundEventsType();
                const auto their = theirs.First()->SoundEventsType();
                // Each vehicle makes the comparison from its own side: with equal types, id 3
                // against 7 sounds and id 7 against 3 stays silent. An equal id is silent too.
                if (mine > their || (mine == their && id >= vehicle->id)) return;
            }
        }
    }
    // Without contact points the player keeps the position it had, and the sound is still played.
    if (!collision.contacts.empty()) player3dCollision.SetPosition(collision.contacts.front().point);
    player3dCollision.Play(kit, now);
}
