// `FlightServicesLink`: the battle interface's answers to a flying vehicle (the throttle, the
// gyroscope multipliers, the stat table, the out-of-map notice, the static gun sight and the shell
// pools, the battle tutorial's fire lesson), installed by `LinksInstaller`. Stateless; main
// thread.
#pragma once

#include "src/vehicles/air_sea/flight_services.h"

class FlightServicesLink : public FlightServices {
public:
    float ThrottleValue() override;
    // The battle tutorial runs and is at its fire lesson.
    bool IsFireLesson() override;
    float GyroQualifier(bool horizontal) override;
    bool StatTableOnScreen() override;
    // Nothing without a notifier.
    void SetOutOfMapNotify(bool shown) override;
    // Without a sight module the plain sight goes where the point shows on the main camera, at its
    // own depth; nothing without the interface, the sight or either camera.
    void PlaceStaticGunSight(engine::Vector3 point) override;
    void ReloadShellPools() override;
    float RadarVisibleDistance() override;
    // Vyndral's from the guided missile's record (non-consumable 2), else 4 s.
    float MissileAimingDuration() override;
    std::optional<float> SuperWeaponCaptureTime() override;
    bool IsSuperWeaponUse() override;
    // Nothing without the interface, its sight or the sight's bar.
    void ShowTargetLock(float progress) override;
    bool ButtonDownTimes(std::string_view action, std::int32_t times) override;
};
