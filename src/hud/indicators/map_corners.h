// `FindMapCorners`: the scene's "MapCornerBL" and "MapCornerTR", which tie a map's picture to world
// coordinates; the top-right one's local position is the map's extent from the bottom-left one.
// Main thread only.
#pragma once

#include <optional>

namespace engine {
class Transform;
}

struct MapCorners {
    engine::Transform* bottomLeft = nullptr;
    engine::Transform* topRight = nullptr;
};

// None when either is missing or the extent is 0 along x or z, which would divide a place by zero.
std::optional<MapCorners> FindMapCorners();
