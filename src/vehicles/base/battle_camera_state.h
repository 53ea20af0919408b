// `BattleCameraState`: what the vehicles read of the battle camera (zoom, the squared distance
// under which the zoomed turret keeps its full speed, where it is), reached through `UpwardLink`
// (the cameras install it); without a camera it is never zoomed and is nowhere. Main thread only.
#pragma once

namespace engine {
class Transform;
}

class BattleCameraState {
public:
    virtual ~BattleCameraState() = default;
    virtual bool IsZoomed() const { return false; }
    virtual float TurretIndicationZoomSqrDist() const { return 0.0f; }
    virtual engine::Transform* CameraTransform() const { return nullptr; }
};
