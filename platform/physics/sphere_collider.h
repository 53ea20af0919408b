// A sphere collider: `center` in the object's local space and `radius`, scaled by the largest axis
// of the object's scale. Owned by its GameObject; main thread only.
#pragma once

#include "platform/physics/collider.h"

namespace physics {

class SphereCollider final : public Collider {
public:
    engine::Vector3 center() const { return m_center; }
    void SetCenter(engine::Vector3 value);
    float radius() const { return m_radius; }
    // Above 0 and finite, else refused with an error line.
    void SetRadius(float value);
    // The radius in the world, around shapePosition().
    float worldRadius() const;

protected:
    engine::Vector3 localCenter() const override { return m_center; }
    std::unique_ptr<btCollisionShape> BuildShape(engine::Vector3 scale) override;
    engine::Vector3 LocalClosestPoint(engine::Vector3 local) const override;

private:
    static const bool s_registered;

    engine::Vector3 m_center;
    float m_radius = 0.5f;
};

}  // namespace physics
