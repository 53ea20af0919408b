/*
 * Decides at each fixed step whether the obstacle's hole stands, goes or is cut anew. Step derives
 * the present world shape from the transform and compares it with two remembered ones: m_carved,
 * which the hole was cut from, and m_seen, where the obstacle last counted as having come to rest.
 * m_handle is the link to the mesh, and zero means no hole. The old hole is removed before a new
 * one is added, because only one handle is kept.
 */
#include "platform/nav/nav_mesh_obstacle.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_tile_check.h"
#include "platform/nav/tiled_nav_mesh.h"

namespace nav {
namespace {

constexpr float kNavMeshObstacleDegreesToRadians = 3.14159265358979f / 180.0f;
// Shapes are computed afresh each step, so rounding alone can change them slightly; an exact
// comparison would cut the hole again for that.
constexpr float kSizeTolerance = 1e-4f;

engine::Vector3 Abs(engine::Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

bool Reshaped(const ObstacleShape& now, const ObstacleShape& then) {
    if (now.kind != then.kind) return true;
    const engine::Vector3 grown = Abs(now.halfExtents - then.halfExtents);
    return std::max({grown.x, grown.y, grown.z}) > kSizeTolerance ||
           std::fabs(now.radius - then.radius) > kSizeTolerance || std::fabs(now.height - then.height) > kSizeTolerance;
}

// Whether any point of the outline of `now` lies more than `threshold` from where it was in `then`;
// a change of kind is a change of shape, not a move.
bool Moved(const ObstacleShape& now, const ObstacleShape& then, float threshold) {
    if (now.kind != then.kind) return false;
    if ((now.center - then.center).magnitude() > threshold) return true;
    // Turning an upright cylinder about its axis leaves it in the same space.
    if (now.kind == ObstacleShape::Kind::Cylinder) return false;
    // Takes the short way round: from 359 to 1 degree is a turn of 2, not 358.
    const float turn = std::remainder(now.yawRadians - then.yawRadians, 2.0f * 3.14159265358979f);
    // The corner is the point that travels farthest, about turn times its distance from the
    // centre. Half extents 3 and 4 give a reach of 5, so 0.03 radians move it 0.15, past a
    // threshold of 0.1.
    const float reach = std::hypot(now.halfExtents.x, now.halfExtents.z);
    return std::fabs(turn) * reach > threshold;
}

// A shape the tile cache can place: finite and near the origin (an object moved to a number that
// is none carves nothing until it is back).
bool IsPlaceable(const ObstacleShape& shape) {
    const auto near = [](float v) { return std::fabs(v) <= kMaxNavCoordinate; };
    return near(shape.center.x) && near(shape.center.y) && near(shape.center.z) && near(shape.halfExtents.x) &&
           near(shape.halfExtents.y) && near(shape.halfExtents.z) && near(shape.radius) && near(shape.height) &&
           std::isfinite(shape.yawRadians);
}

}  // namespace

void NavMeshObstacle::OnEnable() {
    // Standing where it is switched on counts as stationary, so it carves at the next step.
    m_seen = WorldShape();
    m_stationaryTime = carvingTimeToStationary;
    NavMesh::Register(*this);
}

void NavMeshObstacle::OnDisable() { NavMesh::Unregister(*this); }

// Only the yaw is kept, so a tilted object still carves an upright shape.
ObstacleShape NavMeshObstacle::WorldShape() const {
    const engine::Transform* t = transform();
    // A mirrored object has a negative scale, which must not make the extents negative.
    const engine::Vector3 scale = Abs(t->lossyScale());
    const engine::Vector3 world = t->TransformPoint(center);
    ObstacleShape out;
    out.yawRadians = t->eulerAngles().y * kNavMeshObstacleDegreesToRadians;
    if (shape == NavMeshObstacleShape::Box) {
        out.kind = ObstacleShape::Kind::Box;
        out.center = world;
        out.halfExtents = engine::Vector3::Scale(Abs(size), scale) * 0.5f;
    } else {
        out.kind = ObstacleShape::Kind::Cylinder;
        // The larger horizontal scale keeps the circle round the stretched shape: radius 0.5 under
        // scales 2 and 3 gives 1.5.
        out.radius = std::fabs(radius) * std::max(scale.x, scale.z);
        out.height = std::fabs(height) * scale.y;
        // A cylinder's centre is the middle of its base: height 2 about y = 5 gives 4. A change of
        // height therefore shifts it too and can count as a move.
        out.center = world - engine::Vector3{0.0f, out.height * 0.5f, 0.0f};
    }
    return out;
}

void NavMeshObstacle::Step(TiledNavMesh& mesh, float deltaTime) {
    const ObstacleShape now = WorldShape();
    if (!carving || !IsPlaceable(now)) {
        Uncarve(mesh);
        return;
    }
    // m_carved describes a hole only while there is a handle.
    const bool reshaped = m_handle != 0 && Reshaped(now, m_carved);
    if (!carveOnlyStationary) {
        // Measured from where the hole was cut, not from the last step, so slow drift adds up: at
        // 0.03 a step, a threshold of 0.1 is passed on the fourth. After a refused add the handle
        // is still 0, so each step tries again.
        if (m_handle == 0 || reshaped || Moved(now, m_carved, carvingMoveThreshold)) {
            Uncarve(mesh);
            Carve(mesh, now);
        }
        return;
    }
    // m_seen changes only when the threshold is passed, so creeping also adds up to a move. The
    // hole goes at once and returns after a full wait.
    if (Moved(now, m_seen, carvingMoveThreshold)) {
        m_seen = now;
        m_stationaryTime = 0.0f;
        Uncarve(mesh);
        return;
    }
    m_stationaryTime += deltaTime;
    // A reshape without a move does not restart the wait, so the new hole can be cut in this same
    // step.
    if (reshaped) Uncarve(mesh);
    if (m_handle == 0 && m_stationaryTime >= carvingTimeToStationary) Carve(mesh, now);
}

// Call it only without a hole: the new handle overwrites the old one, and the mesh needs that one
// to remove its obstacle. A refusal is logged once per component, though Step keeps trying.
void NavMeshObstacle::Carve(TiledNavMesh& mesh, const ObstacleShape& shape) {
    m_handle = mesh.AddObstacle(shape);
    m_carved = shape;
    if (m_handle == 0 && !m_refusedLogged) {
        m_refusedLogged = true;
        engine::Debug::LogError(
            fmt::format("NavMeshObstacle {0}: the navigation mesh holds no more obstacles", gameObject()->name()));
    }
}

void NavMeshObstacle::Uncarve(TiledNavMesh& mesh) {
    if (m_handle == 0) return;
    mesh.RemoveObstacle(m_handle);
    m_handle = 0;
}

KR_COMPONENT(NavMeshObstacle, KR_FIELD(shape), KR_FIELD(center), KR_FIELD(size), KR_FIELD(radius), KR_FIELD(height),
             KR_FIELD(carving), KR_FIELD(carvingMoveThreshold), KR_FIELD(carvingTimeToStationary),
             KR_FIELD(carveOnlyStationary), KR_FIELD(velocity));

}  // namespace nav
