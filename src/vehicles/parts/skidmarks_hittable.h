// `ISkidmarksHittable`: a wheel that skid-mark points draw from. A point claims the closest
// unclaimed wheel of its vehicle by setting `HasSkidmarksPoint` and then asks it for its ground
// touch every time it draws. Implemented by the wheel components; main thread only.
#pragma once

#include "platform/engine/vector3.h"

class ISkidmarksHittable {
public:
    virtual ~ISkidmarksHittable() = default;
    virtual bool HasSkidmarksPoint() const = 0;
    virtual void SetHasSkidmarksPoint(bool value) = 0;
    virtual bool IsHitGround() const = 0;
    // The point and normal of the wheel's ground contact; false without one.
    virtual bool TryGetGroundTouchHit(engine::Vector3& point, engine::Vector3& normal) = 0;
};
