/*
 * Collects triangles into flat lists of coordinates, vertex indices and areas, where each triangle
 * has one entry in m_areas and three in m_triangles. Every check that can refuse a call runs
 * before the first append, so a refused call leaves the lists as they were. Boxes become twelve
 * triangles and take the same path.
 */
#include "platform/nav/nav_mesh_source.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/nav/nav_area.h"

namespace nav {
namespace {

bool IsFinite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Returns false so that a check can report and leave in one statement; a null `error` drops the
// text.
bool Refuse(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

bool NavMeshSource::AddTriangles(std::span<const engine::Vector3> vertices, std::span<const int32_t> indices, int area,
                                 std::string* error) {
    if (!NavArea::IsValid(area)) return Refuse(error, fmt::format("area {0} is no navigation area", area));
    if (indices.size() % 3 != 0) {
        return Refuse(error, fmt::format("{0} triangle indices are no whole triangles", indices.size()));
    }
    for (const int32_t index : indices) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
            return Refuse(error, fmt::format("triangle index {0} outside {1} vertices", index, vertices.size()));
        }
    }
    // Indices count vertices, not floats: with 12 floats stored the base is 4, and the caller's
    // index 2 becomes 6.
    const auto base = static_cast<int32_t>(m_vertices.size() / 3);
    m_vertices.reserve(m_vertices.size() + vertices.size() * 3);
    // Vertices that are not finite are stored too, so that the caller's indices keep their
    // offsets; the loop below drops the triangles that use them.
    for (const engine::Vector3& v : vertices) {
        m_vertices.insert(m_vertices.end(), {v.x, v.y, v.z});
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
        const int32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (!IsFinite(vertices[a]) || !IsFinite(vertices[b]) || !IsFinite(vertices[c])) continue;
        m_triangles.insert(m_triangles.end(), {base + a, base + b, base + c});
        m_areas.push_back(static_cast<uint8_t>(area));
    }
    return true;
}

bool NavMeshSource::AddBox(engine::Vector3 center, engine::Quaternion rotation, engine::Vector3 size, int area,
                           std::string* error) {
    const engine::Vector3 half = size * 0.5f;
    std::array<engine::Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side on x, y and z: corner 5 is binary 101, so +x, -y, +z. The
        // face table relies on this numbering.
        const engine::Vector3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        corners[static_cast<size_t>(i)] = center + rotation * local;
    }
    // Two triangles per face; the bake reads either winding.
    static constexpr std::array<int32_t, 36> kFaces{
        0, 1, 3, 0, 3, 2,  // -z
        4, 6, 7, 4, 7, 5,  // +z
        0, 4, 5, 0, 5, 1,  // -y
        2, 3, 7, 2, 7, 6,  // +y
        0, 2, 6, 0, 6, 4,  // -x
        1, 5, 7, 1, 7, 3,  // +x
    };
    return AddTriangles(corners, kFaces, area, error);
}

}  // namespace nav
