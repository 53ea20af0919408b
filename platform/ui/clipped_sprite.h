// A sprite that shows only part of its frame: the clip rectangle, in fractions of the frame from
// (0, 0) bottom left to (1, 1) top right. Bars and gauges fill by moving one edge. A behaviour;
// main thread only.
#pragma once

#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"
#include "platform/ui/base_sprite.h"

namespace ui {

class ClippedSprite : public BaseSprite {
public:
    engine::Vector2 clipBottomLeft{0.0f, 0.0f};
    engine::Vector2 clipTopRight{1.0f, 1.0f};

    engine::Rect ClipRect() const;
    // Clamped to 0..1 on both axes.
    void SetClipRect(engine::Rect rect);
    // The shown part of the frame's bounds.
    engine::Bounds GetBounds() const override;
};

}  // namespace ui
