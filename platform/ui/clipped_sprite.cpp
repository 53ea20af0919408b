/*
 * Narrows the frame's scaled bounds to the part between two corners held as fractions. The corners
 * are public fields, so only changes made through SetClipRect are clamped and followed by Build.
 */
#include "platform/ui/clipped_sprite.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"

namespace ui {

engine::Rect ClippedSprite::ClipRect() const {
    return engine::Rect::MinMaxRect(clipBottomLeft.x, clipBottomLeft.y, clipTopRight.x, clipTopRight.y);
}

void ClippedSprite::SetClipRect(engine::Rect rect) {
    using engine::Mathf;
    // Each edge is clamped by itself, so a span from -0.5 to 0.5 is cut to 0 to 0.5 rather than
    // shifted.
    clipBottomLeft = {Mathf::Clamp01(rect.xMin()), Mathf::Clamp01(rect.yMin())};
    clipTopRight = {Mathf::Clamp01(rect.xMax()), Mathf::Clamp01(rect.yMax())};
    Build();
}

engine::Bounds ClippedSprite::GetBounds() const {
    const engine::Bounds full = BaseSprite::GetBounds();
    const engine::Vector3 min = full.min();
    const engine::Vector3 size = full.size();
    engine::Bounds shown;
    // Both corners are measured from the full minimum: with min.x -2, width 4 and a clip from 0 to
    // 0.25, x runs from -2 to -1.
    shown.SetMinMax({min.x + size.x * clipBottomLeft.x, min.y + size.y * clipBottomLeft.y, min.z},
                    {min.x + size.x * clipTopRight.x, min.y + size.y * clipTopRight.y, full.max().z});
    return shown;
}

KR_DERIVED_COMPONENT(ClippedSprite, BaseSprite, KR_FIELD(clipBottomLeft), KR_FIELD(clipTopRight));

}  // namespace ui
