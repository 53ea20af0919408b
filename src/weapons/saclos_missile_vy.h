// `SACLOSMissileVY`: the aircraft title's command-guided missile. Its aim point is fixed to the
// target's shot point and its 0.75 sphere lies `offsetSphereDetonation` ahead of it; it explodes on
// terrain and scenery, on its target and on a flare that intercepts it, and flies past other
// vehicles. A missile removed in flight ends its alarm. Main thread only.
#pragma once

#include "src/weapons/command_guided_shell.h"

class SACLOSMissileVY : public CommandGuidedShell {
public:
    enum class HitObject : std::int32_t { None = 0, Target = 1, Flight = 2, Flare = 3, Other = 4 };

    static constexpr float HITTING_DISTANCE = 0.75f;

    void Update() override;
    void OnDestroy() override;
    HitObject CheckHitting();
    engine::Vector3 SphereDetonationPosition() const;

    float offsetSphereDetonation = 0.0f;

protected:
    engine::Transform* AimFrame(VehicleController& aimed) const override;
};
