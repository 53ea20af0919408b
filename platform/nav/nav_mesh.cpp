/*
 * Passes each query to the one active mesh, or answers itself that nothing was found when there is
 * none. Obstacles sit in a list of plain pointers, and each keeps its own index there. A step lets
 * them all queue their changes in the active mesh and then applies the lot in one go; replacing
 * the mesh makes them forget the old one's carves.
 */
#include "platform/nav/nav_mesh.h"

#include <bit>
#include <vector>

#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/nav/tiled_nav_mesh.h"

namespace nav {
namespace {

TiledNavMesh* g_active = nullptr;
std::vector<NavMeshObstacle*> g_obstacles;

}  // namespace

bool NavMesh::CalculatePath(engine::Vector3 from, engine::Vector3 to, int32_t areaMask, NavMeshPath& path) {
    path.m_corners.clear();
    path.m_status = g_active ? g_active->FindPath(from, to, areaMask, path.m_corners) : NavMeshPathStatus::PathInvalid;
    return path.m_status != NavMeshPathStatus::PathInvalid;
}

bool NavMesh::SamplePosition(engine::Vector3 point, NavMeshHit& hit, float maxDistance, int32_t areaMask) {
    hit = {};
    return g_active && g_active->SamplePosition(point, maxDistance, areaMask, hit);
}

bool NavMesh::Raycast(engine::Vector3 from, engine::Vector3 to, NavMeshHit& hit, int32_t areaMask) {
    if (g_active) return g_active->Raycast(from, to, areaMask, hit);
    hit = {};
    hit.position = from;
    hit.hit = true;
    return true;
}

int NavMesh::AreaAt(engine::Vector3 point) {
    if (!g_active) return -1;
    const int32_t mask = g_active->AreaMaskAt(point);
    // The lowest set bit is the area index: a mask of 4 gives 2.
    return mask == 0 ? -1 : std::countr_zero(static_cast<uint32_t>(mask));
}

TiledNavMesh* NavMesh::Active() { return g_active; }

void NavMesh::SetActive(TiledNavMesh* mesh) {
    if (mesh == g_active) return;
    g_active = mesh;
    for (NavMeshObstacle* obstacle : g_obstacles) obstacle->ForgetCarve();
}

void NavMesh::Register(NavMeshObstacle& obstacle) {
    obstacle.m_slot = static_cast<int32_t>(g_obstacles.size());
    g_obstacles.push_back(&obstacle);
}

void NavMesh::Unregister(NavMeshObstacle& obstacle) {
    if (obstacle.m_slot < 0) return;
    if (g_active) g_active->RemoveObstacle(obstacle.m_handle);
    obstacle.m_handle = 0;
    // The last obstacle moves into the freed slot, so removal needs no search but changes the
    // order. If the obstacle is itself the last, these lines write its old slot back, so the slot
    // may become -1 only afterwards.
    NavMeshObstacle* last = g_obstacles.back();
    g_obstacles[static_cast<size_t>(obstacle.m_slot)] = last;
    last->m_slot = obstacle.m_slot;
    g_obstacles.pop_back();
    obstacle.m_slot = -1;
}

void NavMesh::StepObstacles(float deltaTime) {
    if (!g_active) return;
    for (NavMeshObstacle* obstacle : g_obstacles) obstacle->Step(*g_active, deltaTime);
    if (g_active->HasPendingChanges()) g_active->ApplyChanges();
}

void NavMesh::ApplyObstacleChanges() {
    if (g_active && g_active->HasPendingChanges()) g_active->ApplyChanges();
}

}  // namespace nav
