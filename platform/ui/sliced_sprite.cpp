/*
 * Works out the box of a sized sprite and sets the four borders of a sliced one.
 */
#include "platform/ui/sliced_sprite.h"

#include "platform/engine/component_registry.h"

namespace ui {

engine::Bounds SizedSprite::GetBounds() const {
    const engine::Vector3 s = scale();
    const engine::Vector3 size{dimensions.x * s.x, dimensions.y * s.y, 0.0f};
    // Shifts the centre so that the anchor point lies on the origin: 50 units at scale 2 are 100
    // wide, and an anchor fraction of 0 gives a centre x of 50.
    const engine::Vector2 a = AnchorFraction(anchor);
    return {{(0.5f - a.x) * size.x, (0.5f - a.y) * size.y, 0.0f}, size};
}

void SlicedSprite::SetBorder(float left, float bottom, float right, float top) {
    borderLeft = left;
    borderBottom = bottom;
    borderRight = right;
    borderTop = top;
    // Builds once, after all four borders are in place.
    Build();
}

KR_DERIVED_COMPONENT(SizedSprite, BaseSprite, KR_FIELD(dimensions), KR_FIELD(anchor));
KR_DERIVED_COMPONENT(SlicedSprite, SizedSprite, KR_FIELD(borderLeft), KR_FIELD(borderBottom), KR_FIELD(borderRight),
                     KR_FIELD(borderTop));
KR_DERIVED_COMPONENT(TiledSprite, SizedSprite);

}  // namespace ui
