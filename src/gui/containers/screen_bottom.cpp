/*
 * Converts between world and layout coordinates to place a layout's bottom edge.
 */
#include "src/gui/containers/screen_bottom.h"

#include "platform/engine/transform.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_layout.h"

float ScreenBottomEdge(const ui::UICamera& camera) {
    return camera.transform()->position().y + camera.ScreenExtents().yMin();
}

bool ScreenBottomWatch::Moved(const ui::UICamera& camera) {
    // The cast drops the fraction, so moving from -5.2 to -5.9 does not count.
    const int bottom = static_cast<int>(ScreenBottomEdge(camera));
    if (bottom == m_lastCamHeight) return false;
    m_lastCamHeight = bottom;
    return true;
}

void StretchLayoutBottomTo(ui::UILayout& layout, float worldY) {
    const engine::Vector3 bottom = layout.transform()->TransformPoint(layout.GetMinBounds());
    const float localTarget = layout.transform()->InverseTransformPoint({bottom.x, worldY, bottom.z}).y;
    // A local bottom of -100 and a target of -130 give -30; the zero second argument keeps the
    // top.
    layout.Reshape({0.0f, localTarget - layout.GetMinBounds().y, 0.0f}, engine::Vector3::zero());
}
