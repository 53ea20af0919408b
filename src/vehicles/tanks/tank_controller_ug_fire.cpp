// The Ugrastan tank's gun: a pooled shell per shot, announced to the room with `StartBurstFire` so
// that every other client flies the same shell for show; the launch points of the battle items; the
// hit sound of a hit batch on this vehicle and the static gun sight of the own vehicle.

#include "platform/engine/animation.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "src/battle/base/battle_state.h"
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
#include "src/vehicles/tanks/tank_controller_ug.h"

namespace {

constexpr float kShotVolume = 1.1f;
constexpr float kHitVolume = 1.2f;
constexpr float kExplosionVolume = 1.2f;
constexpr float kStaticSightDistance = 2000.0f;

}  // namespace

bool TankControllerUG::PrimaryFire() {
    MarkActivity("fire");
    VehicleWeaponServices& weaponServices = UpwardLink<VehicleWeaponServices>::Get();
    Weapon* weapon = GetWeapon(DefaultShellType());
    if (weapon == nullptr || !weaponServices.IsReady(*weapon)) return false;
    if (IsMine()) UpwardLink<VehicleHudServices>::Get().SimulateReloading(DefaultShellType());
    weaponServices.RegisterShot(*weapon);
    DoPrimaryFireAsync();
    return true;
}

engine::Task<> TankControllerUG::DoPrimaryFireAsync() {
    const engine::Ref<TankControllerUG> self(this);
    engine::Transform* from = ShotPoint();
    if (from == nullptr) co_return;
    const engine::Vector3 position = from->position();
    const engine::Quaternion rotation =
        TargetAimed() && IsMain() ? engine::Quaternion::LookRotation((TargetPosition() - position).normalized(), from->up())
                                  : from->rotation();
    const engine::Task<Shell*> taking = UpwardLink<VehicleShellServices>::Get().GetShell(shellPrefabName, position, rotation);
    co_await taking;
    Shell* shell = taking.Result();
    if (!self || shell == nullptr) co_return;
    if (engine::Animation* animation = shootAnimation.Get()) animation->Play();
    if (engine::Transform* cannon = CannonEnd(); cannon != nullptr && shotPrefab != nullptr) {
        EffectPoolDispatcher::GetFromPool(shotPrefab, cannon->position(), cannon->rotation(), true, cannon, false);
    }
    continuousFire = false;
    UpwardLink<VehicleShellServices>::Get().Activate(*shell, *this, std::fabs(curSpeed), Attack(), hitMask, -1,
                                                     ShellType::Usual);
    if (shotSound != nullptr) {
        if (engine::Transform* point = ShotPoint()) {
            AudioDispatcher::PlayClipAtPosition(shotSound, point->position(), kShotVolume, nullptr);
        }
    }
}

void TankControllerUG::StartBurst() {
    if (data == nullptr) return;
    // The title's primary shell is always the usual one.
    EventInfo_II fired(data->playerId, static_cast<std::int32_t>(DefaultShellType()));
    Dispatcher::Send(EventId::StartBurstFire, &fired, Dispatcher::EventTargetType::ToAll);
}

void TankControllerUG::OnStartBurstFire(EventId /*id*/, EventInfo* info) {
    const auto* fired = dynamic_cast<const EventInfo_II*>(info);
    if (fired == nullptr || data == nullptr || fired->int1 != data->playerId || IsMine()) return;
    if (!VehicleSenderCheck::FromOwnerOrMaster(*this, Dispatcher::CurrentSender(), "a shot (206)")) return;
    if (IsMain() || Settings::GraphicsLevel() > GraphicsLevel::lowQuality) PrimaryFire();
}

void TankControllerUG::OnShellHitSound(EventId /*id*/, EventInfo* info) {
    auto* payload = dynamic_cast<EventInfo_U*>(info);
    std::int32_t victimId = 0;
    if (payload == nullptr || data == nullptr || blowSound == nullptr ||
        !VehicleSenderCheck::VictimId(payload->objects, victimId) || victimId != data->playerId) {
        return;
    }
    VehicleSenderCheck::Hit hit;
    if (!VehicleSenderCheck::ReadHit(payload->objects, Dispatcher::CurrentSender(), "the hit sound of a batch (1509)", hit)) {
        return;
    }
    AudioDispatcher::PlayClipAtPosition(blowSound, transform()->TransformPoint(hit.point), kHitVolume, nullptr);
}

void TankControllerUG::PlayExplosionSound() {
    if (explosionSound == nullptr) return;
    engine::Transform* camera = UpwardLink<BattleCameraState>::Get().CameraTransform();
    engine::Transform* at = IsMain() && camera != nullptr ? camera : transform();
    AudioDispatcher::PlayClipAtPosition(explosionSound, at->position(), kExplosionVolume, at);
}

void TankControllerUG::LateUpdate() {
    if (!m_isInitialized || !isAvailable || !IsMain()) return;
    if (engine::Transform* t = Turret()) {
        UpwardLink<VehicleHudServices>::Get().ShowStaticGunSight(t->position() + t->forward() * kStaticSightDistance);
    }
}

engine::Transform* TankControllerUG::CachedShotPoint(engine::Transform*& cached, std::string_view path) {
    if (cached == nullptr) cached = FindShotPoint(path);
    return cached;
}

engine::Transform* TankControllerUG::ShotPointMachineGun() {
    return CachedShotPoint(shotPointMachineGun, "Body/Turret/ShotPoint_GUN");
}

engine::Transform* TankControllerUG::ShotPointAGS() { return CachedShotPoint(shotPointAGS, "Body/Turret/ShotPoint_AGS"); }

engine::Transform* TankControllerUG::ShotPointATGW() {
    engine::Transform* left = CachedShotPoint(shotPointATGWLeft, "Body/Turret/ShotPoint_ptur_L");
    engine::Transform* right = CachedShotPoint(shotPointATGWRight, "Body/Turret/ShotPoint_ptur_R");
    engine::Transform* point = useLeftATGWShotPoint ? right : left;
    useLeftATGWShotPoint = !useLeftATGWShotPoint;
    return point;
}

engine::Transform* TankControllerUG::GetShotPoint(BattleItemKind item) {
    switch (item) {
        case BattleItemKind::MachineGun: return ShotPointMachineGun();
        case BattleItemKind::GrenadeLauncher: return ShotPointAGS();
        case BattleItemKind::ATGWMissile: return ShotPointATGW();
        default:
            engine::Debug::LogError("Unknown BattleItem for shot points!");
            return ShotPoint();
    }
}
