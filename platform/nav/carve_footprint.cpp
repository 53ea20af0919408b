/*
 * Reduces both kinds of obstacle to the same form, a list of corners with a height range, so that
 * the bounds methods need not know the kind.
 */
#include "platform/nav/carve_footprint.h"

#include <algorithm>
#include <cmath>

namespace nav {
namespace {

constexpr float kTurn = 6.28318530717959f;

float Extreme(const CarveFootprint& footprint, int axis, bool highest) {
    float value = footprint.corners[static_cast<size_t>(axis)];
    for (int i = 1; i < footprint.count; ++i) {
        const float v = footprint.corners[static_cast<size_t>(i * 2 + axis)];
        value = highest ? std::max(value, v) : std::min(value, v);
    }
    return value;
}

}  // namespace

CarveFootprint CarveFootprint::Of(const ObstacleShape& shape, float agentRadius, float agentHeight) {
    CarveFootprint out;
    if (shape.kind == ObstacleShape::Kind::Cylinder) {
        const float radius = shape.radius + agentRadius;
        // The polygon's edges touch the circle, so it covers all of it.
        const float reach = radius / std::cos(kTurn * 0.5f / kMaxCorners);
        out.count = kMaxCorners;
        for (int i = 0; i < kMaxCorners; ++i) {
            // The half step puts the middles of edges on the x and z directions, so the bounds
            // come out as the widened radius itself, up to rounding.
            const float angle = kTurn * (static_cast<float>(i) + 0.5f) / kMaxCorners;
            out.corners[static_cast<size_t>(i * 2)] = shape.center.x + reach * std::cos(angle);
            out.corners[static_cast<size_t>(i * 2 + 1)] = shape.center.z + reach * std::sin(angle);
        }
        // The centre is the cylinder's foot here, but the box's middle below. With an agent 2 tall
        // and a foot at 3, floors from 1 upwards are blocked.
        out.minY = shape.center.y - agentHeight;
        out.maxY = shape.center.y + shape.height;
        return out;
    }
    // A turn about the vertical takes the local x axis to (cos, -sin) and z to (sin, cos).
    const float c = std::cos(shape.yawRadians), s = std::sin(shape.yawRadians);
    // Widening the sides keeps the corners square, so at a corner the outline reaches farther than
    // the agent's radius: about 0.71 for 0.5.
    const float hx = shape.halfExtents.x + agentRadius, hz = shape.halfExtents.z + agentRadius;
    const float local[4][2] = {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}};
    out.count = 4;
    for (int i = 0; i < 4; ++i) {
        out.corners[static_cast<size_t>(i * 2)] = shape.center.x + c * local[i][0] + s * local[i][1];
        out.corners[static_cast<size_t>(i * 2 + 1)] = shape.center.z - s * local[i][0] + c * local[i][1];
    }
    out.minY = shape.center.y - shape.halfExtents.y - agentHeight;
    out.maxY = shape.center.y + shape.halfExtents.y;
    return out;
}

float CarveFootprint::MinX() const { return Extreme(*this, 0, false); }
float CarveFootprint::MaxX() const { return Extreme(*this, 0, true); }
float CarveFootprint::MinZ() const { return Extreme(*this, 1, false); }
float CarveFootprint::MaxZ() const { return Extreme(*this, 1, true); }

}  // namespace nav
