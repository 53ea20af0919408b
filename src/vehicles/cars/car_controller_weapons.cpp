// The car's weapons, events and life cycle: the auto-firing gun with its heat, the missiles that
// every client flies on `SecondaryWeaponUsed`, the owner's burst events, its audio sources, set-up,
// respawn and destruction.
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/vehicles/base/primary_shot.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_sender_check.h"
#include "src/vehicles/base/vehicle_shell_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"
#include "src/vehicles/cars/car_controller.h"
#include "src/vehicles/parts/engine_controller.h"
#include "src/vehicles/parts/transmission_controller.h"
#include "src/vehicles/tanks/dust_controller.h"

namespace {

constexpr float kSoundDistance = 65.0f;

using TransformRef = engine::Ref<engine::Transform>;

// The base's turret and shot point, which the car's template names as references.
engine::FieldInfo TransformField(std::string name, engine::Transform* VehicleController::*member) {
    // The base holds a raw pointer while the template stores a reference, so both directions go
    // through a temporary `TransformRef`. `owner` must point to a `CarController`, as the cast is
    // unchecked.
    engine::FieldInfo info;
    info.name = std::move(name);
    info.read = [member](void* owner, const Json& value, engine::FieldReadContext& context) {
        TransformRef read;
        // A failed read leaves the member as it was.
        if (engine::FieldCodec<TransformRef>::Read(value, read, context)) static_cast<CarController*>(owner)->*member = read.Get();
    };
    info.write = [member](const void* owner, engine::FieldWriteContext& context) {
        return engine::FieldCodec<TransformRef>::Write(TransformRef(static_cast<const CarController*>(owner)->*member), context);
    };
    return info;
}

// The base's muzzles, a list of references on the car's template.
engine::FieldInfo ShootEffectPointsField() {
    using Points = std::vector<TransformRef>;
    engine::FieldInfo info;
    info.name = "shootEffectPoints";
    info.read = [](void* owner, const Json& value, engine::FieldReadContext& context) {
        Points read;
        // The list is emptied only after a successful read, so a bad value keeps the old muzzles.
        // An unresolved reference stays in the list as null, which keeps the other indices in
        // place.
        if (!engine::FieldCodec<Points>::Read(value, read, context)) return;
        std::vector<engine::Transform*>& points = static_cast<CarController*>(owner)->shootEffectPoints;
        points.clear();
        for (const TransformRef& point : read) points.push_back(point.Get());
    };
    info.write = [](const void* owner, engine::FieldWriteContext& context) {
        const std::vector<engine::Transform*>& points = static_cast<const CarController*>(owner)->shootEffectPoints;
        return engine::FieldCodec<Points>::Write(Points(points.begin(), points.end()), context);
    };
    return info;
}

// The next index of a list of `count`, wrapping at its end.
std::int32_t Advance(std::int32_t& index, std::size_t count) {
    // Returns the index to use now and stores the one after it: with three entries, 2 returns 2
    // and stores 0. An index left over from a longer list restarts at 0. `count` must not be 0, as
    // it is the divisor, so callers test for an empty list first.
    const std::int32_t current = index < static_cast<std::int32_t>(count) ? index : 0;
    index = (current + 1) % static_cast<std::int32_t>(count);
    return current;
}

}  // namespace

float CarController::SpeedRatioLegacy() const {
    return GameData::CurInterface() == Interface::Dunmire ? speedRatio : 1.0f;
}

engine::GameObject* CarController::CritZones() const {
    engine::Transform* t = critZones.Get();
    return t != nullptr ? t->gameObject() : nullptr;
}

engine::GameObject* CarController::Bumper() const {
    engine::Transform* t = bumper.Get();
    return t != nullptr ? t->gameObject() : nullptr;
}

// Without a default weapon the heat reads as 0, so a display needs no test of its own.
float CarController::WeaponReloadingProgress() const {
    const Weapon* weapon = GetWeapon(DefaultShellType());
    return weapon != nullptr ? UpwardLink<VehicleWeaponServices>::Get().HeatingProgress(*weapon) : 0.0f;
}

// Only the gun's shell type heats and cools; other types, missiles included, get 0 from both
// methods.
float CarController::GetHeating(ShellType shellType) const { return shellType == ShellType::Usual ? gunHeatPerShot : 0.0f; }

float CarController::GetCooling(ShellType shellType) const { return shellType == ShellType::Usual ? coolingSpeed : 0.0f; }

bool CarController::FireInputHeld() const {
    // `continuousFire` is taken from the last shell launched, see `LaunchAsync`, so the same key
    // may need holding or a fresh press depending on that shell.
    const bool key = continuousFire ? Kroval::Input::GetButton("Fire1") : Kroval::Input::GetButtonDown("Fire1");
    return key || UpwardLink<VehicleHudServices>::Get().FireButtonPressed(DefaultShellType());
}

bool CarController::FireButtonPressed() { return FireInputHeld(); }

// Reads no fire input: an aimed target is enough. Squared lengths are compared to spare the root,
// so 3600 stands for 60 units, and a target at exactly that distance is not fired at.
bool CarController::IsRequirePrimaryFire() {
    return TargetAimed() && !UpwardLink<VehicleHudServices>::Get().IsWindowOnScreen() &&
           (transform()->position() - aimPointInfo.point).sqrMagnitude() < MAX_AUTOFIRE_DISTANCE_SQR;
}

bool CarController::IsRequireSecondaryFire() const {
    // A secondary slot holding a primary shell does not count as a missile; `UseSecondaryWeapon`
    // makes the same test before it spends an item.
    if (secondaryShellInfo == nullptr || UpwardLink<VehicleWeaponServices>::Get().Facts(*secondaryShellInfo).isPrimary) {
        return false;
    }
    return FireInputHeld() && !UpwardLink<VehicleHudServices>::Get().IsWindowOnScreen();
}

// The base set-up may take several frames, and the car can be destroyed meanwhile. The reference
// is tested before anything else is touched, so no handler is subscribed for a car that is gone.
engine::Task<> CarController::OnNetInstantiate(net::MessageInfo info) {
    const engine::Ref<CarController> self(this);
    co_await VehicleController::OnNetInstantiate(info);
    if (!self) co_return;
    // The ground contacts compare against this layer; until it is set, touching the terrain does
    // not ground the car.
    if (terrainLayer == 0) terrainLayer = engine::LayerMask::NameToLayer("Terrain");
    SetSkidAudio();
    Dispatcher::Subscribe(EventId::SecondaryWeaponUsed, {this, &CarController::OnSecondaryWeaponUsed}, 3);
    Dispatcher::Subscribe(EventId::StartBurstFire, {this, &CarController::OnStartBurstFire}, 3);
    Dispatcher::Subscribe(EventId::StopBurstFire, {this, &CarController::OnStopBurstFire}, 3);
    if (IsMine()) CameraToHome();
}

// Mirrors the three subscriptions of `OnNetInstantiate`. A handler added there must be removed
// here, or the dispatcher would keep calling into a destroyed car.
void CarController::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::SecondaryWeaponUsed, {this, &CarController::OnSecondaryWeaponUsed});
    Dispatcher::Unsubscribe(EventId::StartBurstFire, {this, &CarController::OnStartBurstFire});
    Dispatcher::Unsubscribe(EventId::StopBurstFire, {this, &CarController::OnStopBurstFire});
    VehicleController::OnDestroy();
}

void CarController::Update() {
    if (!m_isInitialized) return;
    VehicleController::Update();
    // Only the owner decides on a missile; the other clients learn of it from the event.
    if (IsMine() && IsRequireSecondaryFire()) UseSecondaryWeapon();
    // `burst` is set by the owner's events on every client, so copies fire their own shots too.
    // This asks each frame, and `PrimaryShot::Register` decides whether a shot is made.
    if (burst) PrimaryFire();
}

// The camera is placed after the base has respawned the car, so that it takes the view point's new
// pose and not the old one.
void CarController::Respawn(engine::Vector3 position, engine::Quaternion rotation, bool restoreLife) {
    VehicleController::Respawn(position, rotation, restoreLife);
    if (IsMine()) CameraToHome();
}

void CarController::CameraToHome() {
    render::Camera* camera = render::Camera::main();
    if (camera == nullptr || forCam == nullptr) return;
    camera->transform()->SetPosition(forCam->position());
    camera->transform()->SetRotation(forCam->rotation());
}

engine::Quaternion CarController::ShotRotation(const engine::Transform& from) const {
    // Without a target the shot leaves along the muzzle. With one it is turned from the muzzle to
    // the aimed point, so each muzzle gets its own angle and the shots converge; the muzzle's up
    // axis fixes the roll.
    if (!TargetAimed()) return from.rotation();
    return engine::Quaternion::LookRotation((aimPointInfo.point - from.position()).normalized(), from.up());
}

// Falls back to the first muzzle for an index out of range, just as `Advance` does, so the muzzle
// tested before a shot is the one it then leaves from.
engine::Transform* CarController::NextShotPoint() const {
    if (shootEffectPoints.empty()) return nullptr;
    const auto index = static_cast<std::size_t>(currentShotPointIndex);
    return shootEffectPoints[index < shootEffectPoints.size() ? index : 0];
}

bool CarController::PrimaryFire() {
    // A car with nothing to fire from must not count a shot it cannot make.
    if (NextShotPoint() == nullptr || primaryShellInfo == nullptr) {
        // Logged once per car, because a burst would otherwise repeat the message every frame.
        if (!m_noShotPointLogged) engine::Debug::LogError(fmt::format("Shot point is null! ({0})", gameObject()->name()));
        m_noShotPointLogged = true;
        return false;
    }
    // Registering comes after the muzzle and shell test and before the launch; a refusal ends the
    // attempt without moving on to the next muzzle.
    if (!PrimaryShot::Register(*this)) return false;
    // Not awaited: true means the shot was registered, not that its shell is already flying.
    PrimaryShotAsync();
    return true;
}

engine::Task<> CarController::PrimaryShotAsync() {
    const engine::Ref<CarController> self(this);
    if (NextShotPoint() == nullptr || primaryShellInfo == nullptr) co_return;
    // Successive shots take the muzzles in turn: with two of them 0, 1, 0.
    engine::Transform* point = shootEffectPoints[Advance(currentShotPointIndex, shootEffectPoints.size())];
    // The pose is read before the wait for the shell, so the shot starts from where the muzzle was
    // when it was fired.
    const engine::Vector3 position = point->position();
    const engine::Quaternion rotation = ShotRotation(*point);
    const ShellFacts shell = UpwardLink<VehicleWeaponServices>::Get().Facts(*primaryShellInfo);
    // The -1 stands where a missile passes its target's id, as a gun shot names no victim. Without
    // car data the damage is 0.
    co_await LaunchAsync(shell, position, rotation, point, data != nullptr ? data->attack : 0, -1);
}

// Runs on every client from the event handler, the owner's included. Only the owner's HUD shows
// the reload, but each client registers the shot on its weapon if the car has one. The sent aim
// point is not used: the missile gets its target by id and its direction from `ShotRotation`.
void CarController::SecondaryFire(ShellType shellType, std::int32_t targetId, engine::Vector3 /*aimPoint*/) {
    MarkActivity("fire");
    if (IsMine()) UpwardLink<VehicleHudServices>::Get().SimulateReloading(shellType);
    if (Weapon* weapon = GetWeapon(shellType)) UpwardLink<VehicleWeaponServices>::Get().RegisterShot(*weapon);
    MissileAsync(shellType, targetId);
}

engine::Task<> CarController::MissileAsync(ShellType shellType, std::int32_t targetId) {
    const engine::Ref<CarController> self(this);
    if (rocketLaunchPoints.empty()) co_return;
    engine::Transform* point = rocketLaunchPoints[Advance(currentRocketLaunchPointIndex, rocketLaunchPoints.size())].Get();
    // The index has already moved on, so an empty launch point costs this missile but does not
    // block the next.
    if (point == nullptr) co_return;
    const engine::Vector3 position = point->position();
    const engine::Quaternion rotation = ShotRotation(*point);
    VehicleWeaponServices& weaponServices = UpwardLink<VehicleWeaponServices>::Get();
    const std::shared_ptr<const GunShellInfo> info = weaponServices.ShellInfoForType(shellType);
    if (info == nullptr) co_return;
    ShellFacts shell = weaponServices.Facts(*info);
    // The announced type overrides the one in the shell's data, so the activated missile carries
    // the type the owner sent.
    shell.type = shellType;
    co_await LaunchAsync(shell, position, rotation, point, data != nullptr ? data->rocketAttack : 0, targetId);
}

// Shared by gun and missiles. Taking the shell can suspend, so car and muzzle are held as
// references and tested again afterwards; position and rotation arrive by value and remain usable
// even if the muzzle is gone.
engine::Task<> CarController::LaunchAsync(ShellFacts shell, engine::Vector3 position, engine::Quaternion rotation,
                                          engine::Transform* point, std::int32_t damage, std::int32_t victimId) {
    const engine::Ref<CarController> self(this);
    const engine::Ref<engine::Transform> from(point);
    VehicleShellServices& shells = UpwardLink<VehicleShellServices>::Get();
    const engine::Task<Shell*> taking = shells.GetShell(shell.shellPrefabName, position, rotation);
    co_await taking;
    Shell* taken = taking.Result();
    // Must come before any use of the car's members, which would otherwise be read from a
    // destroyed object.
    if (!self) co_return;
    if (taken == nullptr) {
        engine::Debug::LogError(fmt::format("The shell '{0}' could not be taken from the pool", shell.shellPrefabName));
        co_return;
    }
    // The effect is attached to the muzzle, hence skipped when the muzzle has vanished; the shell
    // is still launched.
    if (shotPrefab != nullptr && from) EffectPoolDispatcher::GetFromPool(shotPrefab, position, rotation, true, point, false);
    // Sets how `FireInputHeld` reads the key from now on. Missiles pass through here as well, so
    // the latest launch of either kind decides.
    continuousFire = shell.continuousFire;
    if (engine::Animation* animation = shootAnimation.Get()) animation->Play();
    // The speed is passed as an amount, so a reversing car does not hand over a negative one.
    shells.Activate(*taken, *this, std::fabs(currentSpeed), damage, hitMask, victimId, shell.type);
    if (audio::AudioClipPtr clip = shells.ShotSound(*taken)) {
        AudioDispatcher::PlayClipAtPosition(clip, from ? from->position() : position, nullptr);
    }
}

void CarController::UseSecondaryWeapon() {
    if (secondaryShellInfo == nullptr) return;
    const ShellFacts shell = UpwardLink<VehicleWeaponServices>::Get().Facts(*secondaryShellInfo);
    // `UseItem` comes last in the test, so it is not called for a primary shell; if it refuses,
    // nothing is announced.
    if (shell.isPrimary || !UseItem(shell.itemName.value_or(""))) return;
    VehicleController* aimed = Target();
    // With an aimed vehicle the point is sent in that vehicle's own space, so it stays on the same
    // spot of it wherever the vehicle stands on the receiving client.
    const engine::Vector3 local =
        aimed != nullptr ? aimed->transform()->InverseTransformPoint(TargetPosition()) : TargetPosition();
    // The announced type is the fixed `SECONDARY_WEAPON_SHELL`, not the type of the equipped
    // shell. The target is the last one reported by `TargetAimed`.
    EventInfo_IIIV used(NetView().OwnerActorNr, static_cast<std::int32_t>(SECONDARY_WEAPON_SHELL), currentTargetId, local);
    Dispatcher::Send(EventId::SecondaryWeaponUsed, &used, Dispatcher::EventTargetType::ToAll);
}

bool CarController::FromOwner(std::int32_t ownerId, std::int32_t shellType, std::string_view what) const {
    // Every car hears every such event, so one about another owner is passed over without a log
    // entry.
    if (ownerId != NetView().OwnerActorNr) return false;
    const std::int32_t sender = Dispatcher::CurrentSender();
    // Sender 0 stands for an event raised here. If the car's owner is 4 and an event naming 4
    // arrives from 7, it is dropped with a warning, so a client cannot fire another's gun.
    if (sender != 0 && sender != ownerId) {
        engine::Debug::LogWarning(
            fmt::format("[CarController] {0} dropped: sender {1} does not own the car of {2}", what, sender, ownerId));
        return false;
    }
    // Tested before the callers cast the number to `ShellType`, so no unknown value gets into
    // their shell look-ups.
    if (VehicleSenderCheck::KnownShellType(shellType)) return true;
    engine::Debug::LogWarning(fmt::format("[CarController] {0} dropped: unknown shell type {1}", what, shellType));
    return false;
}

void CarController::OnSecondaryWeaponUsed(EventId /*id*/, EventInfo* info) {
    // A missing payload or one of another type gives null here and is ignored.
    const auto* used = dynamic_cast<const EventInfo_IIIV*>(info);
    if (used == nullptr || !FromOwner(used->int1, used->int2, "a missile (600)")) return;
    SecondaryFire(static_cast<ShellType>(used->int2), used->int3, used->vector);
}

// Only announces the burst; `burst` changes when the event comes back through `OnStartBurstFire`.
// The handler compares the id with the view's owner, so `data->playerId` must equal that number
// for the burst to be accepted.
void CarController::StartBurst() {
    if (data == nullptr) return;
    EventInfo_II started(data->playerId, static_cast<std::int32_t>(DefaultShellType()));
    Dispatcher::Send(EventId::StartBurstFire, &started, Dispatcher::EventTargetType::ToAll);
}

void CarController::StopBurst() {
    if (data == nullptr) return;
    EventInfo_II stopped(data->playerId, static_cast<std::int32_t>(DefaultShellType()));
    Dispatcher::Send(EventId::StopBurstFire, &stopped, Dispatcher::EventTargetType::ToAll);
}

void CarController::OnStartBurstFire(EventId /*id*/, EventInfo* info) {
    const auto* started = dynamic_cast<const EventInfo_II*>(info);
    if (started == nullptr || !FromOwner(started->int1, started->int2, "a burst start (206)")) return;
    burst = true;
    const auto type = static_cast<ShellType>(started->int2);
    VehicleWeaponServices& weaponServices = UpwardLink<VehicleWeaponServices>::Get();
    // A copy may hold another shell than its owner, so the owner's type replaces it. If no shell
    // is found for that type the old one stays, and the burst goes on with it.
    if (primaryShellInfo == nullptr || weaponServices.Facts(*primaryShellInfo).type != type) {
        if (auto replaced = weaponServices.ShellInfoForType(type)) primaryShellInfo = std::move(replaced);
    }
}

void CarController::OnStopBurstFire(EventId /*id*/, EventInfo* info) {
    const auto* stopped = dynamic_cast<const EventInfo_II*>(info);
    if (stopped == nullptr || !FromOwner(stopped->int1, stopped->int2, "a burst stop (207)")) return;
    // Stops new shots only; a launch already waiting for its shell still completes.
    burst = false;
}

void CarController::OnTargetAimed(EventId /*id*/, EventInfo* info) {
    // A payload of another type leaves the previous target id in place.
    if (const auto* aimed = dynamic_cast<const EventInfo_IIB*>(info)) currentTargetId = aimed->int2;
}

audio::AudioSource* CarController::AddCarLoop(audio::AudioClipPtr clip, float maxDistance) {
    audio::AudioSource* source = AddLoopSource(*gameObject(), std::move(clip), Settings::SoundVolume(), maxDistance);
    // The own car's loops play flat, at the same loudness wherever the camera is; those of other
    // cars are placed in the scene and fade with distance.
    source->SetSpatialBlend(IsMine() ? 0.0f : 1.0f);
    return source;
}

void CarController::SetEngineAudio() {
    audio::AudioSource* source = AddCarLoop(engineSound, kSoundDistance);
    // Started at once, as `SetEngineNoise` only changes pitch and volume and never starts the
    // loop.
    source->Play();
    SetEngineAudioSource(source);
}

void CarController::SetTurretAudio() { SetTurretAudioSource(AddCarLoop(turretRotationSound, TURRET_SOUND_DISTANCE)); }

void CarController::SetSkidAudio() {
    // Only the owner's driving step starts and stops this loop. On copies `skidAudio` stays null.
    if (IsMine()) skidAudio = AddCarLoop(skidSound, kSoundDistance);
}

// Ties the template's field names to the members. The last three belong to the base as raw
// pointers, which is why they use the hand-written fields above instead of `KR_FIELD`. A new
// tunable member must be added here, or the template's value will not reach it.
KR_DERIVED_COMPONENT(CarController, VehicleController, KR_FIELD(engineController), KR_FIELD(transmissionController),
                     KR_FIELD(dustController), KR_FIELD(speedRatio), KR_FIELD(climbingResistanceQualifier),
                     KR_FIELD(newCenterOfMass), KR_FIELD(maxEnginePitch), KR_FIELD(maxEngineVolume), KR_FIELD(stuckSound),
                     KR_FIELD(skidSound), KR_FIELD(crashSounds), KR_FIELD(jumpSounds), KR_FIELD(accelerationRatio),
                     KR_FIELD(backwardsRatio), KR_FIELD(brakingRatio), KR_FIELD(rotationRatio),
                     KR_FIELD(backwardsRotationRatio), KR_FIELD(brakeRotationRatio), KR_FIELD(rotationAccelerationRatio),
                     KR_FIELD(brakeRotationAccelerationRatio), KR_FIELD(driftRatio), KR_FIELD(brakeDriftRatio),
                     KR_FIELD(tankTurningRotationRatio), KR_FIELD(tankTurningRotationAccelerationRatio),
                     KR_FIELD(arcadePoliceTurningAccelerationThreshold), KR_FIELD(cannonEnd), KR_FIELD(indicatorPoint),
                     KR_FIELD(rocketLaunchPoints), KR_FIELD(bumper), KR_FIELD(critZones), KR_FIELD(bodyCollider),
                     KR_FIELD(turretCollider), KR_FIELD(gunHeatPerShot), KR_FIELD(coolingSpeed),
                     TransformField("turret", &VehicleController::turret),
                     TransformField("shotPoint", &VehicleController::shotPoint), ShootEffectPointsField());
