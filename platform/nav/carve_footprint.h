// The ground an obstacle takes from the mesh: a convex outline on the horizontal plane (x, z) and
// the heights it blocks, already widened by the agent (an agent's centre keeps its radius from the
// obstacle, and a floor is blocked by anything lower above it than the agent is tall). A box is its
// four turned corners, a cylinder a polygon round its circle. A plain value; any thread.
#pragma once

#include <array>

#include "platform/nav/obstacle_shape.h"

namespace nav {

struct CarveFootprint {
    static constexpr int kMaxCorners = 8;
    // Corners (x, z) in one turning order.
    std::array<float, kMaxCorners * 2> corners{};
    int count = 0;
    float minY = 0.0f;
    float maxY = 0.0f;

    static CarveFootprint Of(const ObstacleShape& shape, float agentRadius, float agentHeight);
    float MinX() const;
    float MaxX() const;
    float MinZ() const;
    float MaxZ() const;
};

}  // namespace nav
