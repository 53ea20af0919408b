// `VehicleShellsLink`: the shell pools' answers to a shell-firing vehicle, installed for the
// vehicles by `LinksInstaller`. Stateless; main thread.
#pragma once

#include "src/vehicles/base/vehicle_shell_services.h"

// Lets vehicles take, place, tune and fire shells through `VehicleShellServices` alone. `GetShell`
// gives a task to await, while `TryGetShell` answers at once and its pointer must be checked for
// null. A shell is taken before any other call, since the rest need a reference to it.
class VehicleShellsLink : public VehicleShellServices {
public:
    engine::Task<Shell*> GetShell(const std::string& name, engine::Vector3 position,
                                  engine::Quaternion rotation) override;
    Shell* TryGetShell(const std::string& name, engine::Vector3 position, engine::Quaternion rotation) override;
    void Activate(Shell& shell, VehicleController& owner, float ownerSpeed, std::int32_t damage, std::int32_t hitMask,
                  std::int32_t victimId, ShellType type) override;
    audio::AudioClipPtr ShotSound(const Shell& shell) override;
    float Speed(const Shell& shell) override;
    void Place(Shell& shell, engine::Vector3 position, engine::Quaternion rotation) override;
    void SetMaxDistance(Shell& shell, float distance) override;
    void SetAimPoint(Shell& shell, engine::Vector3 localPoint) override;
};
