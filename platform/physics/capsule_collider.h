// A capsule collider: `center`, `radius`, `height` (end to end, at least twice the radius in effect)
// and `direction` of its axis (0 x, 1 y, 2 z) in the object's local space. Owned by its GameObject;
// main thread only.
#pragma once

#include "platform/physics/collider.h"

namespace physics {

class CapsuleCollider final : public Collider {
public:
    engine::Vector3 center() const { return m_center; }
    void SetCenter(engine::Vector3 value);
    float radius() const { return m_radius; }
    void SetRadius(float value);
    float height() const { return m_height; }
    void SetHeight(float value);
    int direction() const { return m_direction; }
    void SetDirection(int value);
    // In the world: the radius, and the two centres of the end spheres.
    float worldRadius() const;
    void GetWorldEnds(engine::Vector3& point1, engine::Vector3& point2) const;

protected:
    engine::Vector3 localCenter() const override { return m_center; }
    engine::Quaternion localTurn() const override;
    std::unique_ptr<btCollisionShape> BuildShape(engine::Vector3 scale) override;
    engine::Vector3 LocalClosestPoint(engine::Vector3 local) const override;

private:
    static const bool s_registered;

    // Half the distance between the end centres, in the world.
    float worldHalfSegment() const;

    engine::Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

}  // namespace physics
