// What a navigation mesh is baked from: world-space triangles, each with the navigation area it
// belongs to ("Walkable", "Not Walkable", "Jump", ...). Gathered once before a bake; a plain value,
// any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

namespace nav {

class NavMeshSource {
public:
    // Adds the triangles (three indices each) over `vertices`. Refused whole, with `error` set, when
    // the area is no area index, the index count is no multiple of three or an index is out of
    // range; triangles with a vertex that is not a finite number are left out.
    bool AddTriangles(std::span<const engine::Vector3> vertices, std::span<const int32_t> indices, int area,
                      std::string* error = nullptr);
    // A closed box of `size`, centred at `center` and turned by `rotation`.
    bool AddBox(engine::Vector3 center, engine::Quaternion rotation, engine::Vector3 size, int area,
                std::string* error = nullptr);

    bool empty() const { return m_areas.empty(); }
    int triangleCount() const { return static_cast<int>(m_areas.size()); }
    // x, y, z per vertex; three vertex indices per triangle; one area index per triangle.
    const std::vector<float>& vertices() const { return m_vertices; }
    const std::vector<int32_t>& triangles() const { return m_triangles; }
    const std::vector<uint8_t>& areas() const { return m_areas; }

private:
    std::vector<float> m_vertices;
    std::vector<int32_t> m_triangles;
    std::vector<uint8_t> m_areas;
};

}  // namespace nav
