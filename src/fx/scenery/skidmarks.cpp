/*
 * Lays the marks out as flat arrays that run parallel to the ring: slot i owns vertices 4i to 4i+3
 * and triangle indices 6i to 6i+5. AddSkidMark fills the slot at `markIndex`, has its quad written
 * into the arrays and then moves on; LateUpdate hands the arrays to the mesh. A caller keeps its
 * strip going by passing back the slot it was last given, so many strips can interleave in one
 * ring.
 */
#include "src/fx/scenery/skidmarks.h"

#include <memory>

#include "platform/engine/bounds.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"

KR_COMPONENT(Skidmarks, KR_FIELD(maxMarks), KR_FIELD(markWidth));

namespace {

// Big enough that the marks are never culled.
constexpr float kMarksBoundsSize = 10000.0f;

// Reuses a component already on the object, so one set up beforehand is kept.
template <class T>
T* GetOrAdd(engine::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}

}  // namespace

void Skidmarks::Awake() { s_instance = this; }

void Skidmarks::OnDestroy() {
    // A later Skidmarks may have taken over the static reference by now; only the current holder
    // may clear it.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void Skidmarks::Start() {
    // A zero or negative `maxMarks` gives an empty ring, which AddSkidMark answers with -1. The
    // default 256 gives 1024 vertices and 1536 indices.
    const size_t slots = maxMarks > 0 ? static_cast<size_t>(maxMarks) : 0;
    skidmarks.assign(slots, MarkSection{});
    mf = GetOrAdd<render::MeshFilter>(*gameObject());
    mr = GetOrAdd<render::MeshRenderer>(*gameObject());
    marksMesh = std::make_shared<render::Mesh>();
    marksMesh->MarkDynamic();
    mf->SetSharedMesh(marksMesh);
    vertices.assign(slots * 4, engine::Vector3::zero());
    normals.assign(slots * 4, engine::Vector3::zero());
    tangents.assign(slots * 4, engine::Vector4{});
    colors.assign(slots * 4, engine::Color32{});
    uvs.assign(slots * 4, engine::Vector2::zero());
    // All-zero indices make triangles without area, so a slot that has no quad yet draws nothing.
    triangles.assign(slots * 6, 0);
    mr->SetShadowCastingMode(render::ShadowCastingMode::Off);
    mr->SetReceiveShadows(false);
    mr->SetSharedMaterial(skidmarksMaterial);
}

std::int32_t Skidmarks::AddSkidMark(engine::Vector3 pos, engine::Vector3 normal, float intensity,
                                    std::int32_t lastIndex, float _skidmarkWidth, bool isUsedCustomSkidmarkWidth) {
    const float width = isUsedCustomSkidmarkWidth ? _skidmarkWidth : markWidth;
    skidmarkWidth = width;
    // The cap keeps intensity * 255 within the byte it is stored in: 0.5 becomes 127, and 3.0
    // becomes 255.
    if (intensity > 1.0f) {
        intensity = 1.0f;
    } else if (intensity < 0.0f) {
        return -1;
    }
    const auto count = static_cast<std::int32_t>(skidmarks.size());
    if (count == 0) return -1;
    // A slot number outside the ring starts a new strip instead of reading past the array.
    if (lastIndex < -1 || lastIndex >= count) lastIndex = -1;
    if (lastIndex > 0 && (pos - skidmarks[static_cast<size_t>(lastIndex)].Pos).sqrMagnitude() < MIN_SQR_DISTANCE) {
        return lastIndex;
    }

    MarkSection& cur = skidmarks[static_cast<size_t>(markIndex)];
    // Lifted along the normal so the mark does not flicker against the ground surface.
    cur.Pos = pos + normal * GROUND_OFFSET;
    cur.Normal = normal;
    cur.Intensity = static_cast<std::uint8_t>(intensity * 255.0f);
    cur.LastIndex = lastIndex;
    if (lastIndex != -1) {
        MarkSection& last = skidmarks[static_cast<size_t>(lastIndex)];
        // Travel direction crossed with the normal gives the sideways direction in the ground
        // plane. Moving along +z on flat ground gives (-1, 0, 0), so at width 0.56 Posl lies at x
        // - 0.28 and Posr at x + 0.28.
        const engine::Vector3 across = engine::Vector3::Cross(cur.Pos - last.Pos, normal).normalized();
        const engine::Vector3 half = across * width * 0.5f;
        cur.Posl = cur.Pos + half;
        cur.Posr = cur.Pos - half;
        cur.Tangent = engine::Vector4{across.x, across.y, across.z, 1.0f};
        // The first section of a strip had no direction when it was added, so it gets its tangent
        // and edges only now, from the second.
        if (last.LastIndex == -1) {
            last.Tangent = cur.Tangent;
            last.Posl = cur.Pos + half;
            last.Posr = cur.Pos - half;
        }
    }
    // Must run before `markIndex` advances, because it reads the slot to write from there.
    UpdateSkidmarksMesh();

    const std::int32_t result = markIndex;
    markIndex = (markIndex + 1) % count;
    return result;
}

void Skidmarks::UpdateSkidmarksMesh() {
    const MarkSection& cur = skidmarks[static_cast<size_t>(markIndex)];
    // A strip's first section has nothing to join to, so it writes no quad and asks for no upload.
    if (cur.LastIndex == -1) return;
    const MarkSection& last = skidmarks[static_cast<size_t>(cur.LastIndex)];
    const size_t v = static_cast<size_t>(markIndex) * 4;
    // Corners 0 and 1 are the previous section's left and right, 2 and 3 this one's.
    vertices[v] = last.Posl;
    vertices[v + 1] = last.Posr;
    vertices[v + 2] = cur.Posl;
    vertices[v + 3] = cur.Posr;
    normals[v] = normals[v + 1] = last.Normal;
    normals[v + 2] = normals[v + 3] = cur.Normal;
    tangents[v] = tangents[v + 1] = last.Tangent;
    tangents[v + 2] = tangents[v + 3] = cur.Tangent;
    // Intensity travels as vertex alpha, so a change between two sections blends along the quad.
    colors[v] = colors[v + 1] = engine::Color32{0, 0, 0, last.Intensity};
    colors[v + 2] = colors[v + 3] = engine::Color32{0, 0, 0, cur.Intensity};
    uvs[v] = engine::Vector2{0.0f, 0.0f};
    uvs[v + 1] = engine::Vector2{1.0f, 0.0f};
    uvs[v + 2] = engine::Vector2{0.0f, 1.0f};
    uvs[v + 3] = engine::Vector2{1.0f, 1.0f};
    const size_t t = static_cast<size_t>(markIndex) * 6;
    const auto first = static_cast<std::int32_t>(v);
    // Two triangles share the diagonal between corners 1 and 2 and wind the same way. Slot 3 has v
    // = 12 and t = 18, and gets 12, 14, 13 and 14, 15, 13.
    triangles[t] = first;
    triangles[t + 1] = first + 2;
    triangles[t + 2] = first + 1;
    triangles[t + 3] = first + 2;
    triangles[t + 4] = first + 3;
    triangles[t + 5] = first + 1;
    meshUpdated = true;
}

void Skidmarks::LateUpdate() {
    // However many sections were added since the last upload, the arrays go to the mesh once.
    if (!meshUpdated || marksMesh == nullptr) return;
    meshUpdated = false;
    marksMesh->SetVertices(vertices);
    marksMesh->SetNormals(normals);
    marksMesh->SetTangents(tangents);
    marksMesh->SetTriangles(triangles);
    marksMesh->SetColors(colors);
    marksMesh->SetUVs(uvs);
    if (!haveSetBounds) {
        marksMesh->SetBounds(engine::Bounds{engine::Vector3::zero(),
                                            engine::Vector3{kMarksBoundsSize, kMarksBoundsSize, kMarksBoundsSize}});
        haveSetBounds = true;
    }
    if (mf) mf->SetSharedMesh(marksMesh);
}
