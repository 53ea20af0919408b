/*
 * Turns a square grid of relative heights into a Bullet heightfield and, on request, into
 * world-space triangles. SetHeights stores its input unchecked and calls Refresh; the checks are
 * in BuildShape, which also fills the metre samples and their lowest and highest value.
 * localCenter reads those two values, so its height follows the last grid that passed the checks.
 */
#include "platform/physics/terrain_collider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/physics/bullet_adapter.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

namespace physics {

const bool TerrainCollider::s_registered = engine::ComponentRegistry::RegisterClass<TerrainCollider, void>(
    engine::ComponentRegistry::Kind::Component, "TerrainCollider",
    FieldsOf<TerrainCollider>({engine::MakeField("heightmapResolution", &TerrainCollider::m_heightmapResolution),
                               engine::MakeField("size", &TerrainCollider::m_size),
                               engine::MakeField("heights", &TerrainCollider::m_heights)}));

void TerrainCollider::SetHeights(int resolution, engine::Vector3 size, std::vector<float> heights) {
    m_heightmapResolution = resolution;
    m_size = size;
    m_heights = std::move(heights);
    Refresh();
}

// With a size of (100, 20, 100) and heights from 0.25 to 0.75, the samples run from 5 to 15 and
// the centre is (50, 10, 50).
engine::Vector3 TerrainCollider::localCenter() const {
    // Bullet centres a heightfield on the middle of its box.
    return {m_size.x * 0.5f, (m_minHeight + m_maxHeight) * 0.5f, m_size.z * 0.5f};
}

std::unique_ptr<btCollisionShape> TerrainCollider::BuildShape(engine::Vector3 scale) {
    auto refuse = [&](std::string_view why) {
        engine::Debug::LogError(fmt::format("TerrainCollider '{0}': {1}; left out of the world", name(), why));
        return nullptr;
    };
    const int resolution = m_heightmapResolution;
    // A terrain that was never given data is not an error, so it stays out without a log line.
    if (resolution == 0 && m_heights.empty()) return nullptr;
    // Has to come before the count check, where a negative resolution would be cast to size_t, and
    // before the division by resolution - 1.
    if (resolution < 2 || resolution > 4097) return refuse("the heightmap resolution must be 2..4097");
    if (m_heights.size() != static_cast<size_t>(resolution) * static_cast<size_t>(resolution)) {
        return refuse(fmt::format("{0} heights given for a resolution of {1}", m_heights.size(), resolution));
    }
    // A height of 0 is allowed and gives a flat terrain; the two horizontal sizes must be above 0.
    if (!(m_size.x > 0.0f) || !(m_size.y >= 0.0f) || !(m_size.z > 0.0f) || !std::isfinite(m_size.x + m_size.y + m_size.z)) {
        return refuse("the size must be finite and above 0");
    }
    // Bullet's heightfield keeps a pointer to the samples and copies nothing, so they live in a
    // member and must stay in place as long as the shape is in use.
    m_samples.resize(m_heights.size());
    for (size_t i = 0; i < m_heights.size(); ++i) {
        if (!std::isfinite(m_heights[i])) return refuse("a height holds an invalid number");
        m_samples[i] = m_heights[i] * m_size.y;
    }
    const auto [low, high] = std::minmax_element(m_samples.begin(), m_samples.end());
    m_minHeight = *low;
    m_maxHeight = *high;
    // The 1 makes Y the up axis, and false leaves the cell diagonals unflipped;
    // AppendWorldTriangles depends on that choice.
    auto shape = std::make_unique<btHeightfieldTerrainShape>(resolution, resolution, m_samples.data(), m_minHeight,
                                                             m_maxHeight, 1, false);
    // Bullet puts neighbouring samples one unit apart, so 5 samples span 4 units and a size of 100
    // needs a factor of 25. The samples already hold metres, so Y takes only the object's scale.
    const float cell = 1.0f / static_cast<float>(resolution - 1);
    shape->setLocalScaling(btVector3(m_size.x * cell * scale.x, scale.y, m_size.z * cell * scale.z));
    return shape;
}

// Works from m_heights and needs no built shape. A grid that does not match its resolution returns
// false with both lists untouched; otherwise the new vertices go behind those already there, and
// `base` shifts the indices to match.
bool TerrainCollider::AppendWorldTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const {
    const int resolution = m_heightmapResolution;
    if (resolution < 2 || m_heights.size() != static_cast<size_t>(resolution) * static_cast<size_t>(resolution)) return false;
    const int base = static_cast<int>(vertices.size());
    const float cell = 1.0f / static_cast<float>(resolution - 1);
    for (int z = 0; z < resolution; ++z) {
        for (int x = 0; x < resolution; ++x) {
            const float height = m_heights[static_cast<size_t>(z * resolution + x)] * m_size.y;
            vertices.push_back(transform()->TransformPoint({m_size.x * cell * x, height, m_size.z * cell * z}));
        }
    }
    // Split as Bullet splits the cells, so the triangles are the ones that collide.
    for (int z = 0; z + 1 < resolution; ++z) {
        for (int x = 0; x + 1 < resolution; ++x) {
            // For a resolution of 3 and a base of 0, the first cell has corners 0, 1, 3 and 4 and
            // gives the triangles 0-3-1 and 1-3-4, which share the diagonal from 1 to 3.
            const int i00 = base + z * resolution + x, i10 = i00 + 1, i01 = i00 + resolution, i11 = i01 + 1;
            indices.insert(indices.end(), {i00, i01, i10, i10, i01, i11});
        }
    }
    return true;
}

}  // namespace physics
