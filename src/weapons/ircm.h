// `IRCM`: one decoy flare of the helicopter title ("Shell_IRCM"). It drops from its launch point
// along world down, closing a quarter of the gap to its top speed each frame, until it nears the
// ground or water or has fallen its maximum distance. It hits and diverts nothing; in the helicopter
// title it announces its start and its end (`ShellStateChanged`) to the helicopters' threat
// bookkeeping. Pooled; main thread only.
#pragma once

#include "src/weapons/shell.h"

class IRCM : public Shell {
public:
    static constexpr float GROUND_CHECK_RAY_LENGTH = 0.5f;

    // Share of the remaining speed difference closed per frame.
    float accelerationRatio = 0.25f;
    float currentSpeed = 0.0f;

    // Launches the decoy from rest (the helicopter passes -1 as its victim).
    void Activate(VehicleController& owner, std::int32_t damage, std::int32_t hitMask, std::int32_t victimId,
                  ShellType shellType) override;
    void Disactivate() override;
    void Update() override;
};
