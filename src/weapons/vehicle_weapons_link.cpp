/*
 * Joins vehicles to the weapon code: it makes the objects a vehicle holds, forwards calls to them,
 * and copies their state into plain facts structs. Objects are handed out as `std::shared_ptr`, so
 * this class keeps none of them. Panel calls go to the `IEPanel` instance of the moment, and a
 * shell explosion may finish after its call has returned.
 */
#include "src/weapons/vehicle_weapons_link.h"

#include "platform/engine/ref.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/aiming_controller.h"
#include "src/weapons/aiming_controller_ug.h"
#include "src/weapons/battle_consumable.h"
#include "src/weapons/gun_shell_info.h"
#include "src/weapons/ie_panel.h"
#include "src/weapons/shell.h"
#include "src/weapons/shell_pool_manager.h"
#include "src/weapons/vehicle_effect.h"
#include "src/weapons/weapon.h"

std::shared_ptr<AimingController> VehicleWeaponsLink::MakeAimingController(VehicleController& vehicle) {
    // The choice is made once per call: a controller made before the game changes keeps its kind.
    if (GameData::IsGame(Game::Ugrastan)) return std::make_shared<AimingControllerUG>(vehicle);
    return std::make_shared<AimingController>(vehicle);
}

AimFacts VehicleWeaponsLink::Aim(const AimingController& aiming) {
    // The values fill `AimFacts` by position, so their order must follow the order of its fields.
    return {aiming.Target(), aiming.TargetPosition(), aiming.CritZoneAimed(), aiming.turretRotationAutoaim};
}

void VehicleWeaponsLink::Aiming(AimingController& aiming) { aiming.Aiming(); }

void VehicleWeaponsLink::ResetAutoaim(AimingController& aiming) { aiming.ResetAutoaim(); }

std::shared_ptr<BattleConsumable> VehicleWeaponsLink::MakeConsumable(VehicleController& vehicle,
                                                                     std::shared_ptr<const ConsumableInfo> info) {
    return std::make_shared<BattleConsumable>(vehicle, std::move(info));
}

bool VehicleWeaponsLink::Use(BattleConsumable& consumable) { return consumable.Use(); }

std::shared_ptr<Weapon> VehicleWeaponsLink::MakeWeapon(VehicleController& vehicle, ShellType type) {
    return std::make_shared<Weapon>(vehicle, type);
}

bool VehicleWeaponsLink::IsReady(Weapon& weapon) { return weapon.IsReady(); }

void VehicleWeaponsLink::RegisterShot(Weapon& weapon) { weapon.RegisterShot(); }

void VehicleWeaponsLink::InstantReload(Weapon& weapon) { weapon.InstantReload(); }

void VehicleWeaponsLink::UpdateReloadingProgress(Weapon& weapon) { weapon.UpdateReloadingProgress(); }

std::shared_ptr<const GunShellInfo> VehicleWeaponsLink::UsualShell() {
    // Each call copies the shell's record into a new object, so compare results by content and not
    // by pointer.
    return std::make_shared<const GunShellInfo>(GunShellInfo::UsualShell());
}

std::shared_ptr<const GunShellInfo> VehicleWeaponsLink::ShellInfoForType(ShellType type) {
    return std::make_shared<const GunShellInfo>(GunShellInfo::GetShellInfoForType(type));
}

ShellFacts VehicleWeaponsLink::Facts(const GunShellInfo& info) {
    return {info.type, info.shellPrefabName, info.itemName, info.continuousFire, info.isPrimary};
}

float VehicleWeaponsLink::HeatingProgress(const Weapon& weapon) { return weapon.HeatingProgress(); }

namespace {

// Takes a `Ref` and not a reference, because the vehicle can be destroyed while the shell is
// awaited.
engine::Task<> ExplodeShellAt(engine::Ref<VehicleController> vehicle, ShellType type, engine::Vector3 point) {
    const engine::Task<Shell*> taking =
        ShellPoolManager::GetShell(GunShellInfo::GetShellInfoForType(type).shellPrefabName);
    co_await taking;
    // The vehicle is looked up only now, after the wait, so the explosion gets its state at this
    // moment and not at the call.
    taking.Result()->Explosion(point, true, vehicle.Get());
}

}  // namespace

void VehicleWeaponsLink::DoShellExplosion(VehicleController& vehicle, ShellType type, engine::Vector3 point) {
    // A shell put away serves at once, without a task.
    const GunShellInfo info = GunShellInfo::GetShellInfoForType(type);
    // Null means that no shell could be given at once, and the slower path below takes over.
    if (Shell* shell = ShellPoolManager::TryGetShell(info.shellPrefabName, point, engine::Quaternion::identity())) {
        shell->Explosion(point, true, &vehicle);
        return;
    }
    // The task is not awaited, so the caller goes on while the shell is still being fetched, and
    // the explosion can come in a later frame.
    [[maybe_unused]] const engine::Task<> exploding = ExplodeShellAt(&vehicle, type, point);
}

VehicleEffectFacts VehicleWeaponsLink::Facts(const VehicleEffect& effect) {
    // A snapshot: a later `SetEndTime` on the effect does not show in facts taken earlier.
    return {effect.Id(), effect.Type(), effect.UI_Id(), effect.EndTime(), effect.MustBeReturned()};
}

void VehicleWeaponsLink::SetEndTime(VehicleEffect& effect, double time) { effect.SetEndTime(time); }

void VehicleWeaponsLink::ApplyToVehicle(VehicleEffect& effect, VehicleController& vehicle, bool inverted) {
    effect.ApplyToVehicle(vehicle, inverted);
}

std::shared_ptr<VehicleEffect> VehicleWeaponsLink::CopyWithNewId(const VehicleEffect& effect, double startTime) {
    // The copy takes the given start time and a fresh id. The source's end time is not passed on,
    // nor is the value a `Fixed` effect has replaced: that starts at 0 in the copy until it is
    // applied itself.
    return std::make_shared<VehicleEffect>(VehicleEffect::GetNewId(), effect.Type(), effect.ModType(),
                                           effect.ModValue(), effect.Duration(), startTime, effect.Source(),
                                           effect.Icon(), effect.ConsumableId());
}

void VehicleWeaponsLink::AddCell(std::int32_t uiId, const std::string& iconName) {
    // With no panel at the moment the request is dropped, and it is not repeated when a panel
    // appears later.
    if (IEPanel* panel = IEPanel::Instance()) panel->AddCell(uiId, iconName);
}

void VehicleWeaponsLink::RemoveCell(std::int32_t uiId) {
    if (IEPanel* panel = IEPanel::Instance()) panel->RemoveCell(uiId);
}

void VehicleWeaponsLink::RemoveAllItemsCells() {
    if (IEPanel* panel = IEPanel::Instance()) panel->RemoveAllItemsCells();
}
