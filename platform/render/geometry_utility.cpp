/*
 * Builds a camera's six frustum planes from viewport corners mapped into the world, and tests
 * boxes against them. Each plane is laid through three corners and then turned towards a point on
 * the frustum's central line, so the order of the corners does not matter, and perspective and
 * orthographic cameras share one path.
 */
#include "platform/render/geometry_utility.h"

#include <cmath>

#include "platform/render/camera.h"

namespace render {
namespace {

// Through three corners, turned so that the frustum's centre lies on the positive side.
engine::Plane Facing(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 inside) {
    engine::Plane plane(a, b, c);
    if (plane.GetDistanceToPoint(inside) < 0.0f) plane.Flip();
    return plane;
}

}  // namespace

GeometryUtility::FrustumPlanes GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    const float nearZ = camera.nearClipPlane(), farZ = camera.farClipPlane();
    // Corners: n/f for near and far, then l/r and b/t.
    const engine::Vector3 nlb = camera.ViewportToWorldPoint({0, 0, nearZ}), nrb = camera.ViewportToWorldPoint({1, 0, nearZ});
    const engine::Vector3 nlt = camera.ViewportToWorldPoint({0, 1, nearZ}), nrt = camera.ViewportToWorldPoint({1, 1, nearZ});
    const engine::Vector3 flb = camera.ViewportToWorldPoint({0, 0, farZ}), frb = camera.ViewportToWorldPoint({1, 0, farZ});
    // The far right top corner is left out, as three corners already fix each plane.
    const engine::Vector3 flt = camera.ViewportToWorldPoint({0, 1, farZ});
    const engine::Vector3 inside = camera.ViewportToWorldPoint({0.5f, 0.5f, (nearZ + farZ) * 0.5f});
    return {Facing(nlb, nlt, flb, inside), Facing(nrb, frb, nrt, inside), Facing(nlb, flb, nrb, inside),
            Facing(nlt, nrt, flt, inside), Facing(nlb, nrb, nlt, inside), Facing(flb, flt, frb, inside)};
}

bool GeometryUtility::TestPlanesAABB(const FrustumPlanes& planes, const engine::Bounds& bounds) {
    for (const engine::Plane& plane : planes) {
        const engine::Vector3 n = plane.normal();
        // The box's half size measured along the normal: extents (1, 2, 3) against normal (0, 1,
        // 0) reach 2, so a centre 2.5 behind the plane rules the box out, while 1.5 behind does
        // not.
        const float reach = bounds.extents.x * std::fabs(n.x) + bounds.extents.y * std::fabs(n.y) +
                            bounds.extents.z * std::fabs(n.z);
        if (plane.GetDistanceToPoint(bounds.center) < -reach) return false;
    }
    return true;
}

}  // namespace render
