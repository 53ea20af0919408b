/*
 * Looks up the two corner markers by name and returns them only as a usable pair.
 */
#include "src/hud/indicators/map_corners.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

std::optional<MapCorners> FindMapCorners() {
    engine::GameObject* bl = engine::GameObject::Find("MapCornerBL");
    engine::GameObject* tr = engine::GameObject::Find("MapCornerTR");
    if (bl == nullptr || tr == nullptr) return std::nullopt;
    // Minimap divides the picture's size by these two components; the height, y, is not checked.
    const engine::Vector3 extent = tr->transform()->localPosition();
    if (extent.x == 0.0f || extent.z == 0.0f) return std::nullopt;
    return MapCorners{bl->transform(), tr->transform()};
}
