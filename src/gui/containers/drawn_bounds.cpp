/*
 * Finds the concrete kind of a drawn component by trying casts in turn and returns its box in
 * world space. Sprites and labels report local bounds, so they pass through ToWorld; a renderer's
 * bounds are returned as they come.
 */
#include "src/gui/containers/drawn_bounds.h"

#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"

namespace {

// The toolkit's bounds are local to the drawn object; the box of its eight corners in the world.
engine::Bounds ToWorld(const engine::Transform& transform, const engine::Bounds& local) {
    const engine::Vector3 lo = local.min();
    const engine::Vector3 hi = local.max();
    // Starts as a point on a real corner; a default box could wrongly include the world origin.
    engine::Bounds world(transform.TransformPoint(lo), engine::Vector3::zero());
    // Two corners are not enough, because under rotation another one can become the extreme.
    for (const float x : {lo.x, hi.x}) {
        for (const float y : {lo.y, hi.y}) {
            for (const float z : {lo.z, hi.z}) world.Encapsulate(transform.TransformPoint({x, y, z}));
        }
    }
    return world;
}

}  // namespace

std::optional<engine::Bounds> DrawnBounds(const engine::Component* drawn) {
    if (drawn == nullptr) return std::nullopt;
    if (const auto* sprite = dynamic_cast<const ui::BaseSprite*>(drawn)) {
        return ToWorld(*sprite->transform(), sprite->GetBounds());
    }
    if (const auto* label = dynamic_cast<const ui::TextMesh*>(drawn)) {
        return ToWorld(*label->transform(), label->GetMeshBounds());
    }
    if (const auto* renderer = dynamic_cast<const render::Renderer*>(drawn)) return renderer->bounds();
    return std::nullopt;
}
