// `Weapon`: the per-vehicle state of one kind of shot: reload and heat. The vehicle makes one per
// shell type at set-up and advances them every frame while it is in play; it asks `IsReady` before
// a shot and calls `RegisterShot` after it. The tuning (rate of fire, heat per shot, cooling) is the
// vehicle's, asked afresh each time, so an effect on the rate of fire changes a reload under way.
// Owned by the vehicle; main thread only.
#pragma once

#include "src/battle_state/shell_type.h"

class VehicleController;

class Weapon {
public:
    // Rates of fire are in shots per minute.
    static constexpr float FIRE_RATE_SECONDS = 60.0f;

    // `cashedReload` before the catalogue's reload has been found.
    static constexpr float NO_CASHED_RELOAD = -10000.0f;

    Weapon(VehicleController& vehicle, ShellType shellType) : m_vehicle(vehicle), m_shellType(shellType) {}

    // Reloaded and not overheated; the heat is asked only of a reloaded weapon.
    bool IsReady() { return m_isReloaded && !IsOverheat(); }
    bool IsReloaded() const { return m_isReloaded; }
    void SetIsReloaded(bool value) { m_isReloaded = value; }
    // The own vehicle's weapon whose next shot would push the heat above 1; sends `WeaponOverheated`
    // each time it answers true. Remote and bot weapons never overheat.
    bool IsOverheat();

    float ReloadingProgress() const { return m_reloadingProgress; }
    void SetReloadingProgress(float value) { m_reloadingProgress = value; }
    float HeatingProgress() const { return m_heatingProgress; }
    void SetHeatingProgress(float value) { m_heatingProgress = value; }
    // The Vyndral guided missile's reload is its server record's (non-consumable 2), found once;
    // every other reload is a minute over the rate of fire.
    float ReloadingTimeSeconds() const;
    float ReloadRemainingSeconds() const { return ReloadingTimeSeconds() * (1.0f - m_reloadingProgress); }

    // Cooling and reload over the frame's time; the own vehicle's weapon sends `WeaponReloaded` in
    // the frame its reload completes.
    void UpdateReloadingProgress();
    void RegisterShot();
    // Progress 1 and no heat; the next frame's step marks the weapon reloaded.
    void InstantReload();
    ShellType Type() const { return m_shellType; }

private:
    // Shots per minute of the shell type; only the gun, the guided missile and the flares have one.
    float GetROF() const;

    VehicleController& m_vehicle;
    ShellType m_shellType;
    bool m_isReloaded = false;
    float m_reloadingProgress = 0.0f;
    float m_heatingProgress = 0.0f;
    // Stays at NO_CASHED_RELOAD while the catalogue has no record to take it from.
    mutable float cashedReload = NO_CASHED_RELOAD;
};
