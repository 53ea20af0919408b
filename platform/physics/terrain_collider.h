// A heightfield collider: a square grid of `heightmapResolution` × `heightmapResolution` samples
// (`heights`, rows along z, each row along x, values 0..1 of `size.y`) spanning `size.x` by `size.z`
// in the object's local space from its origin. It is always static. Bad data (a resolution below
// 2, a sample count that does not match, invalid numbers, a size not above 0) keeps it out of the
// world with an error line. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace physics {

class TerrainCollider final : public Collider {
public:
    int heightmapResolution() const { return m_heightmapResolution; }
    engine::Vector3 size() const { return m_size; }
    const std::vector<float>& heights() const { return m_heights; }
    void SetHeights(int resolution, engine::Vector3 size, std::vector<float> heights);

    bool AppendWorldTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const override;

protected:
    engine::Vector3 localCenter() const override;
    std::unique_ptr<btCollisionShape> BuildShape(engine::Vector3 scale) override;
    bool convex() const override { return false; }

private:
    static const bool s_registered;

    int m_heightmapResolution = 0;
    engine::Vector3 m_size{1.0f, 1.0f, 1.0f};
    std::vector<float> m_heights;
    // Metres, as Bullet reads them while the shape lives.
    std::vector<float> m_samples;
    float m_minHeight = 0.0f;
    float m_maxHeight = 0.0f;
};

}  // namespace physics
