// The size a grid item reports: its background's dimensions times the background's scale, zero
// without a background. Main thread only.
#pragma once

#include "platform/engine/transform.h"
#include "platform/engine/vector2.h"
#include "platform/ui/sliced_sprite.h"

inline engine::Vector2 ItemSizeOf(const ui::SizedSprite* background) {
    if (background == nullptr) return {};
    const engine::Vector3 scale = background->transform()->localScale();
    return {background->dimensions.x * scale.x, background->dimensions.y * scale.y};
}
