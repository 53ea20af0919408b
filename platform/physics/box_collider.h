// A box collider: `center` and `size` in the object's local space, scaled by the object's scale.
// Owned by its GameObject; main thread only.
#pragma once

#include "platform/physics/collider.h"

namespace physics {

class BoxCollider final : public Collider {
public:
    engine::Vector3 center() const { return m_center; }
    void SetCenter(engine::Vector3 value);
    engine::Vector3 size() const { return m_size; }
    // Every side at least 0 and finite, else refused with an error line.
    void SetSize(engine::Vector3 value);
    // The size in the world (scaled), around shapePosition() turned by shapeRotation().
    engine::Vector3 worldSize() const;

    bool AppendWorldTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const override;

protected:
    engine::Vector3 localCenter() const override { return m_center; }
    std::unique_ptr<btCollisionShape> BuildShape(engine::Vector3 scale) override;
    engine::Vector3 LocalClosestPoint(engine::Vector3 local) const override;

private:
    static const bool s_registered;

    engine::Vector3 m_center;
    engine::Vector3 m_size{1.0f, 1.0f, 1.0f};
};

}  // namespace physics
