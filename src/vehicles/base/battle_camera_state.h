// `BattleCameraState`: what the vehicles read of the battle camera (zoom and the squared distance
// under which the zoomed turret keeps its full speed), reached through `UpwardLink` (the cameras
// install it); without a camera it is never zoomed. Main thread only.
#pragma once

class BattleCameraState {
public:
    virtual ~BattleCameraState() = default;
    virtual bool IsZoomed() const { return false; }
    virtual float TurretIndicationZoomSqrDist() const { return 0.0f; }
};
