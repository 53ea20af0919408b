// The Ugrastan tank's gun (the shell gun of tank_shell_gun.h), the launch points of the battle items; the
// hit sound of a hit batch on this vehicle and the static gun sight of the own vehicle.

#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "src/core/upward_link.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/tanks/tank_controller_ug.h"
#include "src/vehicles/tanks/tank_shell_gun.h"

namespace {

constexpr float kStaticSightDistance = 2000.0f;

}  // namespace

bool TankControllerUG::PrimaryFire() { return TankShellGun::Fire(*this, shellPrefabName); }

// The title's primary shell is always the usual one.
void TankControllerUG::StartBurst() { TankShellGun::AnnounceShot(*this); }

void TankControllerUG::OnStartBurstFire(EventId /*id*/, EventInfo* info) { TankShellGun::ReplayAnnouncedShot(*this, info); }

void TankControllerUG::OnShellHitSound(EventId /*id*/, EventInfo* info) { TankShellGun::PlayHitSound(*this, info); }

void TankControllerUG::PlayExplosionSound() { TankShellGun::PlayExplosionSound(*this); }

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
