// Sized sprites of the toolkit: a sliced sprite stretches its frame to `dimensions` (in pixels, one
// pixel per local unit) keeping four borders (fractions of the frame) unstretched; a tiled sprite
// repeats its frame over `dimensions`. Both sit on their origin by `anchor`. Behaviours; main
// thread only.
#pragma once

#include "platform/engine/vector2.h"
#include "platform/ui/anchor.h"
#include "platform/ui/base_sprite.h"

namespace ui {

class SizedSprite : public BaseSprite {
public:
    engine::Vector2 dimensions{50.0f, 50.0f};
    Anchor anchor = Anchor::MiddleCenter;

    void SetDimensions(engine::Vector2 value) {
        dimensions = value;
        Build();
    }
    // `dimensions` times scale, placed by the anchor.
    engine::Bounds GetBounds() const override;
};

class SlicedSprite : public SizedSprite {
public:
    float borderLeft = 0.2f;
    float borderBottom = 0.2f;
    float borderRight = 0.2f;
    float borderTop = 0.2f;

    void SetBorder(float left, float bottom, float right, float top);
};

class TiledSprite : public SizedSprite {};

}  // namespace ui
