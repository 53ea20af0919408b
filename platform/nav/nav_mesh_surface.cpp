/*
 * Owns the scene's mesh and lends it to NavMesh as a raw pointer. BuildNavMesh gets the data by
 * decoding the stored asset or, failing that, by baking the scene, then creates the tiled mesh and
 * makes it active. As the pointer does not own, it is withdrawn before the mesh is destroyed, both
 * on a rebuild and in the destructor. The step and frame callbacks act only while this surface's
 * mesh is the active one, so a surface that was displaced does not drive the obstacles.
 */
#include "platform/nav/nav_mesh_surface.h"

#include <vector>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_builder.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/scene_sources.h"
#include "platform/nav/tiled_nav_mesh.h"
#include "platform/physics/collider.h"

namespace nav {
namespace {

// The surface that woke last; not an owner.
NavMeshSurface* g_instance = nullptr;

bool OnLayers(const engine::Component& component, int32_t mask) {
    // Bit n of the mask stands for layer n: mask 5 holds layers 0 and 2. The mask -1 has all bits
    // set, and the unsigned cast makes the shift fill with zeros.
    return (static_cast<uint32_t>(mask) >> component.gameObject()->layer() & 1u) != 0;
}

}  // namespace

NavMeshSurface::NavMeshSurface() = default;
// The body runs before the members are destroyed, so the queries let go of the mesh while it still
// exists.
NavMeshSurface::~NavMeshSurface() {
    if (m_mesh && NavMesh::Active() == m_mesh.get()) NavMesh::SetActive(nullptr);
}

NavMeshSurface* NavMeshSurface::Instance() { return g_instance; }

void NavMeshSurface::Awake() { g_instance = this; }

void NavMeshSurface::Start() {
    if (!m_mesh) BuildNavMesh();
}

bool NavMeshSurface::BuildNavMesh() {
    std::optional<NavMeshData> data = LoadStored();
    if (!data) data = BakeScene();
    // The old mesh goes even when no new data was found, so after a false return this surface
    // holds neither mesh nor data.
    if (NavMesh::Active() == m_mesh.get()) NavMesh::SetActive(nullptr);
    m_mesh.reset();
    m_data.reset();
    if (!data) return false;
    std::string error;
    m_mesh = TiledNavMesh::Create(*data, error);
    if (!m_mesh) {
        engine::Debug::LogError(fmt::format("NavMeshSurface {0}: {1}", gameObject()->name(), error));
        return false;
    }
    // Moved only now because Create reads the data, and a failed Create must leave m_data empty.
    m_data = std::move(data);
    NavMesh::SetActive(m_mesh.get());
    return true;
}

// Having no asset is a normal case and stays silent; one that does not decode is logged. Both
// return nothing, which sends the caller to the bake.
std::optional<NavMeshData> NavMeshSurface::LoadStored() {
    if (!navMeshData) return std::nullopt;
    std::string error;
    auto data = DecodeNavMeshData(navMeshData->bytes(), error);
    if (!data) {
        engine::Debug::LogError(
            fmt::format("NavMeshSurface {0}: the stored mesh \"{1}\" does not read ({2}); baking instead",
                        gameObject()->name(), navMeshData->path(), error));
    }
    return data;
}

std::optional<NavMeshData> NavMeshSurface::BakeScene() {
    NavMeshSource source;
    std::string error;
    // Reads `error` by reference, so it must be called right after the add that failed, before
    // another one overwrites the text.
    const auto leftOut = [&](const engine::Component& component) {
        engine::Debug::LogError(fmt::format("NavMeshSurface {0}: {1} left out: {2}", gameObject()->name(),
                                            component.gameObject()->name(), error));
    };
    // Generic because the two source types are only alike in having AddTo. The layer is tested
    // first, so a component off the mask is skipped without a log entry.
    const auto add = [&](const auto* component) {
        if (OnLayers(*component, layerMask) && !component->AddTo(source, &error)) leftOut(*component);
    };
    for (const NavMeshSourceMesh* mesh : engine::FindObjectsOfType<NavMeshSourceMesh>()) add(mesh);
    for (const NavMeshSourceBox* box : engine::FindObjectsOfType<NavMeshSourceBox>()) add(box);
    // Static colliders in the world are walkable ground; those without a triangle form (spheres,
    // capsules) are left out.
    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;
    for (const physics::Collider* collider : engine::FindObjectsOfType<physics::Collider>()) {
        if (!OnLayers(*collider, layerMask) || !collider->inWorld() || collider->isTrigger() ||
            collider->attachedRigidbody()) {
            continue;
        }
        // The buffers are shared to save allocations; without clearing, the triangles of earlier
        // colliders would be added again.
        vertices.clear();
        indices.clear();
        // A collider without triangles ends the test at the && and is skipped silently; only a
        // refused add is logged.
        if (collider->AppendWorldTriangles(vertices, indices) &&
            !source.AddTriangles(vertices, indices, NavArea::kWalkable, &error)) {
            leftOut(*collider);
        }
    }
    auto data = BakeNavMesh(source, settings, error);
    if (!data)
        engine::Debug::LogError(
            fmt::format("NavMeshSurface {0}: no navigation mesh: {1}", gameObject()->name(), error));
    return data;
}

void NavMeshSurface::FixedUpdate() {
    if (m_mesh && NavMesh::Active() == m_mesh.get()) NavMesh::StepObstacles(engine::Time::fixedDeltaTime());
}

void NavMeshSurface::Update() {
    if (m_mesh && NavMesh::Active() == m_mesh.get()) NavMesh::ApplyObstacleChanges();
}

void NavMeshSurface::OnDestroy() {
    // Another surface may have become the instance since, and must keep its place.
    if (g_instance == this) g_instance = nullptr;
}

KR_COMPONENT(NavMeshSurface, KR_FIELD(settings), KR_FIELD(layerMask), KR_FIELD(navMeshData));

}  // namespace nav
