// A path on the navigation mesh: its status and its corners, from the start to the end point. The
// corners belong to the path and stay as the caller edits them until the next query or clearing.
// Made once and reused: the corner list keeps its capacity, so a query into a reused path does
// not allocate. A value of its owner; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/vector3.h"

namespace nav {

enum class NavMeshPathStatus : int32_t {
    // The path reaches the end point.
    PathComplete = 0,
    // The end cannot be reached: the path leads to the nearest place that can.
    PathPartial = 1,
    // No path: a point is off the mesh or not a number, or there is no mesh.
    PathInvalid = 2,
};

class NavMeshPath {
public:
    // The most corners a query gives; the list is reserved for them once.
    static constexpr int kMaxCorners = 256;

    NavMeshPath() { m_corners.reserve(kMaxCorners); }

    NavMeshPathStatus status() const { return m_status; }
    std::vector<engine::Vector3>& corners() { return m_corners; }
    const std::vector<engine::Vector3>& corners() const { return m_corners; }
    // Empties the corner list and marks the path invalid.
    void ClearCorners() {
        m_corners.clear();
        m_status = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavMesh;
    std::vector<engine::Vector3> m_corners;
    NavMeshPathStatus m_status = NavMeshPathStatus::PathInvalid;
};

// What a sample or a ray on the mesh found.
struct NavMeshHit {
    engine::Vector3 position;
    // The wall's normal for a blocked ray; zero otherwise.
    engine::Vector3 normal;
    float distance = 0.0f;
    // The area bit of the polygon under `position`: 1 << its area index; 0 when nothing was found.
    int32_t mask = 0;
    bool hit = false;
};

}  // namespace nav
