/*
 * Places the object from the camera's position, its visible area and the anchor's fraction, then
 * records the camera, its position and the screen size used. Update compares that record with the
 * present state and places again only on a difference. A new anchorPoint or offset is not part of
 * the comparison, so call Reposition after changing one.
 */
#include "platform/ui/camera_anchor.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_camera.h"

namespace ui {

void CameraAnchor::SetAnchorCamera(UICamera* camera) {
    m_camera = camera;
    Reposition();
}

UICamera* CameraAnchor::Camera() const {
    if (UICamera* set = m_camera.Get()) return set;
    const engine::Transform* parent = transform()->parent();
    return parent != nullptr ? UICamera::CameraFor(parent->gameObject()) : nullptr;
}

void CameraAnchor::Reposition() {
    const UICamera* camera = Camera();
    // Recorded before the null check, so a camera that disappears and comes back differs from the
    // record and causes a new placement.
    m_placedBy = camera;
    if (camera == nullptr) return;
    const engine::Rect area = camera->ScreenExtents();
    const engine::Vector2 f = AnchorFraction(anchorPoint);
    const engine::Vector3 origin = camera->transform()->position();
    m_cameraPosition = origin;
    m_screenWidth = engine::Screen::width();
    m_screenHeight = engine::Screen::height();
    const float z = transform()->position().z;
    // The area is relative to the camera. With the camera at x 10, an area from -4 of width 8,
    // fraction 1 and offset -1, x is 10 - 4 + 8 - 1 = 13.
    transform()->SetPosition({origin.x + area.x + f.x * area.width + offset.x,
                              origin.y + area.y + f.y * area.height + offset.y, z});
}

void CameraAnchor::Start() { Reposition(); }

void CameraAnchor::Update() {
    const UICamera* camera = Camera();
    if (camera == m_placedBy && engine::Screen::width() == m_screenWidth && engine::Screen::height() == m_screenHeight &&
        (camera == nullptr || camera->transform()->position() == m_cameraPosition)) {
        return;
    }
    Reposition();
}

KR_COMPONENT(CameraAnchor, KR_FIELD(anchorPoint), KR_FIELD(offset));

}  // namespace ui
