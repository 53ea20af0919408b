// `FlightServices`: what a flying vehicle asks of the layers above it: the throttle and the
// gyroscope multipliers of the battle interface, the stat table, the out-of-map notice, the static
// gun sight, the shell pools and whether the tutorial is at its fire lesson, reached through
// `UpwardLink` (the battle interface installs it). The defaults stand for "no battle interface in
// this program". Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/vector3.h"

class FlightServices {
public:
    virtual ~FlightServices() = default;

    // `ThrottleLevel.Value`: the throttle, 0..1.
    virtual float ThrottleValue() { return 0.0f; }
    // `JoystickManager`'s gyroscope multiplier of that axis; 1 without a manager.
    virtual float GyroQualifier(bool /*horizontal*/) { return 1.0f; }
    // `StatTable.OnScreen`.
    virtual bool StatTableOnScreen() { return false; }
    // `Notifier.ShowOutOfMapNotify` and `Notifier.StopOutOfMapNotify`.
    virtual void SetOutOfMapNotify(bool /*shown*/) {}
    // The battle tutorial is at its fire lesson.
    virtual bool IsFireLesson() { return false; }
    // The world point the nose aims at goes to the title's sight module, else to the interface's
    // plain static sight.
    virtual void PlaceStaticGunSight(engine::Vector3 /*point*/) {}
    // `ShellPoolManager.ReloadAllPools`.
    virtual void ReloadShellPools() {}
    // `RadarController.MaxVisibleDistance`: 0 without a radar.
    virtual float RadarVisibleDistance() { return 0.0f; }
    // `GameManager.MissileAimingDuration`: seconds of the missile lock.
    virtual float MissileAimingDuration() { return 4.0f; }
    // The `captureTime` of the consumable on the super-weapon button; none without one.
    virtual std::optional<float> SuperWeaponCaptureTime() { return std::nullopt; }
    // The battle interface shows the super-weapon buttons in place of the fire buttons.
    virtual bool IsSuperWeaponUse() { return false; }
    // The target-lock bar of the title's sight, at `progress` (0..1).
    virtual void ShowTargetLock(float /*progress*/) {}
    // `InputWrapper.GetButtonDown` with a count: the action went down this frame as the `times`-th
    // press in quick succession.
    virtual bool ButtonDownTimes(std::string_view /*action*/, std::int32_t /*times*/) { return false; }
};
