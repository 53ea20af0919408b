// `SACLOSMissile`: the command-guided missile of the aircraft and helicopters ("Shell_SACLOSMissile",
// `Missile_SACLOS`). It passes through terrain, scenery and other vehicles: only its target in its
// 0.5 sphere, the 15 around the aim point, a flare that is not its owner's single one (rolled or
// not) or its range ends it. Main thread only.
#pragma once

#include "src/weapons/command_guided_shell.h"

class SACLOSMissile : public CommandGuidedShell {
public:
    static constexpr float HITTING_DISTANCE = 0.5f;

    struct Hit {
        bool isHitTarget = false;
        bool intercepted = false;
        // A flare (not the owner's single one) was in the sphere.
        bool flaresMet = false;
    };

    // In the helicopter title an armed missile and its end are told to the threat bookkeeping.
    void Activate(VehicleController& owner, std::int32_t damage, std::int32_t mask, std::int32_t victimId,
                  ShellType shellType) override;
    void Disactivate() override;
    void Update() override;
    Hit CheckHitting();
};
