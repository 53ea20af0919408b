// The space a carving obstacle takes, in world space: a box turned about the vertical or an upright
// cylinder. The mesh widens it by the agent it was made for. A plain value; any thread.
#pragma once

#include "platform/engine/vector3.h"

namespace nav {

struct ObstacleShape {
    enum class Kind { Box, Cylinder };
    Kind kind = Kind::Box;
    // Box: centre, half-extents and turn about the vertical. Cylinder: centre of its base, radius, height.
    engine::Vector3 center;
    engine::Vector3 halfExtents;
    float yawRadians = 0.0f;
    float radius = 0.0f;
    float height = 0.0f;
};

}  // namespace nav
