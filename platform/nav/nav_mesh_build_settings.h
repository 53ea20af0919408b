// How a navigation mesh is baked: the agent it is made for, the voxel grid and the tiles. A stored
// record, so a scene sets it on its surface; a plain value, any thread.
#pragma once

#include <cstdint>

namespace nav {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The highest step the agent climbs.
    float agentClimb = 0.4f;
    // The steepest walkable slope, in degrees.
    float agentSlope = 45.0f;
    // Width of a voxel; heights are sampled at half of it.
    float voxelSize = 0.1667f;
    // Width of a tile in voxels (at most 255, the most a tile layer holds).
    int32_t tileSize = 64;
    // How many carving obstacles the mesh holds at once.
    int32_t maxObstacles = 256;
};

}  // namespace nav
