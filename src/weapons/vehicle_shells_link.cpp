/*
 * Passes each request of a shell-firing vehicle on to the shell pools or to the shell it names. A
 * shell is first taken by prefab name, through `GetShell` or `TryGetShell`; the remaining calls
 * then work on that taken shell by reference. Nothing is kept between calls.
 */
#include "src/weapons/vehicle_shells_link.h"

#include "src/weapons/shell.h"
#include "src/weapons/shell_pool_manager.h"

engine::Task<Shell*> VehicleShellsLink::GetShell(const std::string& name, engine::Vector3 position,
                                                 engine::Quaternion rotation) {
    return ShellPoolManager::GetShell(name, position, rotation);
}

Shell* VehicleShellsLink::TryGetShell(const std::string& name, engine::Vector3 position, engine::Quaternion rotation) {
    return ShellPoolManager::TryGetShell(name, position, rotation);
}

void VehicleShellsLink::Activate(Shell& shell, VehicleController& owner, float ownerSpeed, std::int32_t damage,
                                 std::int32_t hitMask, std::int32_t victimId, ShellType type) {
    // Set before `Activate`, so that activation already finds this shot's owner speed on the
    // shell.
    shell.SetOwnerSpeed(ownerSpeed);
    shell.Activate(owner, damage, hitMask, victimId, type);
}

audio::AudioClipPtr VehicleShellsLink::ShotSound(const Shell& shell) { return shell.ShotSound(); }

float VehicleShellsLink::Speed(const Shell& shell) { return shell.speed; }

void VehicleShellsLink::Place(Shell& shell, engine::Vector3 position, engine::Quaternion rotation) {
    shell.SetPositionAndRotation(position, rotation);
}

// Written straight to the shell's field, with no range check on the way.
void VehicleShellsLink::SetMaxDistance(Shell& shell, float distance) { shell.maxDistance = distance; }

void VehicleShellsLink::SetAimPoint(Shell& shell, engine::Vector3 localPoint) { shell.SetAimPoint(localPoint); }
