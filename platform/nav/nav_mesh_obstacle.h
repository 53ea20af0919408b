// An obstacle that carves a hole in the navigation mesh where it stands, so paths go round it: a
// box or an upright capsule about `center` in its object's space. Switching it off removes the
// hole, switching it on brings it back. A carving obstacle that "carves only stationary" leaves
// the mesh alone while it moves and carves once it has stood still for `carvingTimeToStationary`;
// otherwise it carves again whenever it has moved more than `carvingMoveThreshold`. The mesh does
// the carving, batched once per fixed step (NavMesh::StepObstacles). Owned by its GameObject;
// main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"
#include "platform/nav/obstacle_shape.h"

namespace nav {

class TiledNavMesh;

enum class NavMeshObstacleShape : int32_t { Capsule = 0, Box = 1 };

class NavMeshObstacle : public engine::Behaviour {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    engine::Vector3 center;
    // Box.
    engine::Vector3 size{1.0f, 1.0f, 1.0f};
    // Capsule.
    float radius = 0.5f;
    float height = 1.0f;
    bool carving = false;
    float carvingMoveThreshold = 0.1f;
    float carvingTimeToStationary = 0.5f;
    bool carveOnlyStationary = true;
    // The obstacle's own velocity, kept for whoever reads it; carving follows the transform.
    engine::Vector3 velocity;

    // Whether a hole is carved (or queued) for it in the live mesh.
    bool isCarving() const { return m_handle != 0; }

    void OnEnable() override;
    void OnDisable() override;

    // The space it takes now, in world space.
    ObstacleShape WorldShape() const;

private:
    friend class NavMesh;
    // The fixed step's decision for this obstacle: carve, uncarve or carve again.
    void Step(TiledNavMesh& mesh, float deltaTime);
    void Carve(TiledNavMesh& mesh, const ObstacleShape& shape);
    void Uncarve(TiledNavMesh& mesh);
    // The live mesh was replaced: nothing is carved for it in the new one.
    void ForgetCarve() { m_handle = 0; }

    uint32_t m_handle = 0;
    ObstacleShape m_carved;
    ObstacleShape m_seen;
    float m_stationaryTime = 0.0f;
    int32_t m_slot = -1;
    bool m_refusedLogged = false;
};

}  // namespace nav
