// Ground given to the navigation bake by scene objects: a mesh of triangles, or a box, in the
// object's space and of one navigation area. Read by the scene's surface when it bakes; owned by
// their GameObjects; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/vector3.h"
#include "platform/nav/nav_area.h"

namespace nav {

class NavMeshSource;

class NavMeshSourceMesh : public engine::Component {
public:
    std::vector<engine::Vector3> vertices;
    // Three vertex indexes per triangle.
    std::vector<int32_t> triangles;
    int32_t area = NavArea::kWalkable;

    // Adds the triangles in world space; false, with `error` set, for a broken mesh.
    bool AddTo(NavMeshSource& source, std::string* error) const;
};

// A box on a scene object (a wall, a ramp, a crate), `size` about `center` in the object's space.
class NavMeshSourceBox : public engine::Component {
public:
    engine::Vector3 center;
    engine::Vector3 size{1.0f, 1.0f, 1.0f};
    int32_t area = NavArea::kWalkable;

    bool AddTo(NavMeshSource& source, std::string* error) const;
};

}  // namespace nav
