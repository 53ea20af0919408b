// `Weapon`: the per-vehicle state of one kind of shot: reload and heat. The vehicle makes one per
// shell type at set-up and advances them every frame while it is in play. The reload time is the
// fire period divided by the vehicle's rate of fire for the shell type. Owned by the vehicle; main
// thread only.
#pragma once

#include "src/battle/base/shell_type.h"

class VehicleController;

class Weapon {
public:
    static constexpr float FIRE_PERIOD = 1.0f;

    Weapon(VehicleController& vehicle, ShellType shellType) : m_vehicle(vehicle), m_shellType(shellType) {}

    // Reloaded and not overheated.
    bool IsReady() const { return m_reload >= 1.0f && m_heat < 1.0f; }
    void RegisterShot();
    // Heat loss and reload over the frame's time.
    void UpdateReloadingProgress();
    void InstantReload();
    float ReloadingProgress() const { return m_reload; }
    float HeatingProgress() const { return m_heat; }
    ShellType Type() const { return m_shellType; }

private:
    float RateOfFire() const;

    VehicleController& m_vehicle;
    ShellType m_shellType;
    float m_reload = 0.0f;
    float m_heat = 0.0f;
};
