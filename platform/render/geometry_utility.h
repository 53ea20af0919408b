// The frustum test of the engine: a camera's six frustum planes (left, right, bottom, top, near,
// far, normals pointing inwards) and whether a box lies at least partly inside them, as renderers
// and effects decide what a camera sees. Plain functions; main thread only (they read the camera).
#pragma once

#include <array>

#include "platform/engine/bounds.h"
#include "platform/engine/plane.h"

namespace render {

class Camera;

class GeometryUtility {
public:
    using FrustumPlanes = std::array<engine::Plane, 6>;

    static FrustumPlanes CalculateFrustumPlanes(const Camera& camera);
    // False only when the box lies wholly behind one of the planes; a box near a corner of the
    // frustum may read as inside, as the engine's test does.
    static bool TestPlanesAABB(const FrustumPlanes& planes, const engine::Bounds& bounds);
};

}  // namespace render
