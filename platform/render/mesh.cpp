/*
 * Holds a mesh as vertices, triangle indices and optional per-vertex arrays, and keeps them
 * consistent: each index names an existing vertex, and each optional array is empty or has one
 * entry per vertex. The setters refuse input that breaks this and keep the old data, so vertices
 * must be set before the triangles and arrays that depend on them. Loading fills the members
 * directly, so OnLoaded applies the same checks afterwards.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"

namespace render {

bool Mesh::FitsVertices(size_t count, const char* what) const {
    // An empty array means the mesh does without that attribute, so it fits any vertex count.
    if (count == 0 || count == m_vertices.size()) return true;
    engine::Debug::LogError(fmt::format("Mesh \"{0}\": {1} has {2} entries for {3} vertices; it needs one per vertex",
                                        name(), what, count, m_vertices.size()));
    return false;
}

template <class T>
void Mesh::SetPerVertex(std::vector<T>& field, std::span<const T> values, const char* what) {
    if (FitsVertices(values.size(), what)) field.assign(values.begin(), values.end());
}

void Mesh::SetVertices(std::span<const engine::Vector3> vertices) {
    // Checking the highest index covers them all. If triangles name vertex 5, at least 6 vertices
    // are needed; to shrink below that, clear the mesh or set an empty triangle list first.
    const auto highest = std::max_element(m_triangles.begin(), m_triangles.end());
    if (highest != m_triangles.end() && static_cast<size_t>(*highest) >= vertices.size()) {
        engine::Debug::LogError(fmt::format("Mesh \"{0}\": {1} vertices are too few for triangles naming vertex {2}",
                                            name(), vertices.size(), *highest));
        return;
    }
    m_vertices.assign(vertices.begin(), vertices.end());
    // Per-vertex arrays made for another count no longer fit.
    const auto drop = [this](auto& field) {
        if (field.size() != m_vertices.size()) field.clear();
    };
    // Arrays whose length still matches are kept, so moving the vertices of an animated mesh
    // preserves its uv and colours. The bounds are not updated here; RecalculateBounds does that.
    drop(m_normals);
    drop(m_tangents);
    drop(m_uv);
    drop(m_colors);
}

void Mesh::SetTriangles(std::span<const int32_t> triangles) {
    // An empty list passes and removes the triangles. With 4 vertices, 0 1 2 2 3 0 is accepted,
    // while five indices or an index of 4 refuse the whole list.
    const bool wholeAndInside =
        triangles.size() % 3 == 0 && std::all_of(triangles.begin(), triangles.end(), [this](int32_t index) {
            return index >= 0 && static_cast<size_t>(index) < m_vertices.size();
        });
    if (!wholeAndInside) {
        engine::Debug::LogError(fmt::format("Mesh \"{0}\": triangles must be whole triangles of its {1} vertices",
                                            name(), m_vertices.size()));
        return;
    }
    m_triangles.assign(triangles.begin(), triangles.end());
}

void Mesh::SetNormals(std::span<const engine::Vector3> normals) { SetPerVertex(m_normals, normals, "normals"); }
void Mesh::SetTangents(std::span<const engine::Vector4> tangents) { SetPerVertex(m_tangents, tangents, "tangents"); }
void Mesh::SetUVs(std::span<const engine::Vector2> uv) { SetPerVertex(m_uv, uv, "uv"); }
void Mesh::SetColors(std::span<const engine::Color> colors) { SetPerVertex(m_colors, colors, "colors"); }

void Mesh::SetColors(std::span<const engine::Color32> colors) {
    // The check comes before the resize, so a refused array leaves the old colours whole.
    if (!FitsVertices(colors.size(), "colors")) return;
    m_colors.resize(colors.size());
    std::transform(colors.begin(), colors.end(), m_colors.begin(),
                   [](const engine::Color32& color) { return static_cast<engine::Color>(color); });
}

void Mesh::Clear() {
    m_triangles.clear();
    m_vertices.clear();
    m_normals.clear();
    m_tangents.clear();
    m_uv.clear();
    m_colors.clear();
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: vertices at x 1 and 3 give
    // 1..3.
    engine::Vector3 low = m_vertices.front(), high = m_vertices.front();
    for (const engine::Vector3& vertex : m_vertices) {
        low = engine::Vector3::Min(low, vertex);
        high = engine::Vector3::Max(high, vertex);
    }
    m_bounds.SetMinMax(low, high);
}

void Mesh::OnLoaded() {
    const auto check = [this](auto& field, const char* what) {
        if (!FitsVertices(field.size(), what)) field.clear();
    };
    check(m_normals, "normals");
    check(m_tangents, "tangents");
    check(m_uv, "uv");
    check(m_colors, "colors");
    std::vector<int32_t> triangles;
    // Moving the indices out first leaves the mesh without triangles if SetTriangles refuses them,
    // and gives it a source separate from the vector it assigns to.
    triangles.swap(m_triangles);
    SetTriangles(triangles);
    RecalculateBounds();
}

const bool Mesh::s_registered = engine::ComponentRegistry::RegisterClass<Mesh, void>(
    engine::ComponentRegistry::Kind::DataAsset, "Mesh",
    {engine::MakeField("vertices", &Mesh::m_vertices), engine::MakeField("triangles", &Mesh::m_triangles),
     engine::MakeField("normals", &Mesh::m_normals), engine::MakeField("tangents", &Mesh::m_tangents),
     engine::MakeField("uv", &Mesh::m_uv), engine::MakeField("colors", &Mesh::m_colors)});

}  // namespace render
