// `ISkidmarksHittable`: what a skid-mark point asks of the ground wheel it follows. The ground
// vehicles' wheels implement it (the effects library sits below the vehicles). Main thread only.
#pragma once

#include "platform/engine/vector3.h"

class ISkidmarksHittable {
public:
    virtual ~ISkidmarksHittable() = default;

    // Set once a skid-mark point follows the wheel, so no other point takes it.
    virtual bool HasSkidmarksPoint() const = 0;
    virtual void SetHasSkidmarksPoint(bool value) = 0;
    virtual bool IsHitGround() const = 0;
    // The wheel's ground contact, which it reads anew; false when it does not touch the ground.
    virtual bool TryGetGroundTouchHit(engine::Vector3& point, engine::Vector3& normal) = 0;
};
