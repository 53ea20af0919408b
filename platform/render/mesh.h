// A mesh built from arrays: vertices, triangles (three vertex indices each), and per-vertex
// normals, tangents, texture coordinates and colours, with the bounds of its vertices. Headless,
// so it is never uploaded; what code writes is what it reads back. Setting an array copies it into
// the mesh's own storage, which keeps its capacity, so a mesh rebuilt every frame allocates only
// when it grows. Loaded as a data asset ("Mesh") or made in code; shared by the filters that show
// it (std::shared_ptr). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/color.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"

namespace render {

class Mesh final : public engine::DataAsset {
public:
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    const std::vector<engine::Vector3>& vertices() const { return m_vertices; }
    // Refused with an error line while triangles name vertices beyond the new count.
    void SetVertices(std::span<const engine::Vector3> vertices);
    const std::vector<int32_t>& triangles() const { return m_triangles; }
    // Refused with an error line unless it holds whole triangles of existing vertices.
    void SetTriangles(std::span<const int32_t> triangles);
    // Each per-vertex array is empty or as long as the vertices; another length is refused with
    // an error line.
    const std::vector<engine::Vector3>& normals() const { return m_normals; }
    void SetNormals(std::span<const engine::Vector3> normals);
    const std::vector<engine::Vector4>& tangents() const { return m_tangents; }
    void SetTangents(std::span<const engine::Vector4> tangents);
    const std::vector<engine::Vector2>& uv() const { return m_uv; }
    void SetUVs(std::span<const engine::Vector2> uv);
    const std::vector<engine::Color>& colors() const { return m_colors; }
    void SetColors(std::span<const engine::Color> colors);
    void SetColors(std::span<const engine::Color32> colors);
    // Empties every array.
    void Clear();

    const engine::Bounds& bounds() const { return m_bounds; }
    void SetBounds(const engine::Bounds& bounds) { m_bounds = bounds; }
    // The box around the vertices (an empty box at the origin without any).
    void RecalculateBounds();
    // A hint that the mesh changes often; kept for the code that reads it.
    void MarkDynamic() { m_dynamic = true; }
    bool isDynamic() const { return m_dynamic; }

    // A loaded mesh's arrays are checked as the setters check them; its bounds are computed.
    void OnLoaded() override;

private:
    // True when `count` entries are none or one per vertex; else one error line naming `what`.
    bool FitsVertices(size_t count, const char* what) const;
    template <class T>
    void SetPerVertex(std::vector<T>& field, std::span<const T> values, const char* what);

    std::vector<engine::Vector3> m_vertices;
    std::vector<int32_t> m_triangles;
    std::vector<engine::Vector3> m_normals;
    std::vector<engine::Vector4> m_tangents;
    std::vector<engine::Vector2> m_uv;
    std::vector<engine::Color> m_colors;
    engine::Bounds m_bounds;
    bool m_dynamic = false;

    static const bool s_registered;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace render
