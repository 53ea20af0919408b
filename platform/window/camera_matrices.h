// The matrices the window draws with, made from the same numbers the headless models map points
// with: a render camera's view and projection (its pose, field of view or half height, aspect of
// its pixel rectangle, clip planes) and the interface camera's pixel mapping. A point carried by
// them lands on the pixel WorldToScreenPoint names. Plain functions; any thread.
#pragma once

#include "platform/engine/matrix4x4.h"

namespace engine {
class Transform;
}
namespace render {
class Camera;
}
namespace ui {
class UICamera;
}

namespace window {

// World to clip space: x right, y up in normalised device units; the near plane at depth -1, the
// far plane at +1.
engine::Matrix4x4 ViewProjection(const render::Camera& camera);
// World to clip space for the interface under `camera`, which maps one screen pixel to
// UnitsPerPixel() world units around its object; depth spans `depthRange` units before and
// behind the camera's plane.
engine::Matrix4x4 InterfaceProjection(const ui::UICamera& camera, float depthRange);
// An object's own space to the world: its position, rotation and lossy scale.
engine::Matrix4x4 LocalToWorld(const engine::Transform& transform);

}  // namespace window
