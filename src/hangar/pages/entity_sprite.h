// Puts a reward's picture into a sliced sprite: the name `Entity::GetSprite` gives, from the atlas
// of the reward's kind, fitted to the picture's proportions within `maxSize`. An empty name (or
// one the atlas lacks) hides the sprite. Shared by the wheel and the daily bonus; main thread.
#pragma once

#include "platform/engine/vector2.h"

namespace Kroval {
class Entity;
}
namespace ui {
class SlicedSprite;
}

void ShowEntitySprite(ui::SlicedSprite& sprite, const Kroval::Entity& entity, bool useConsumableSpriteWithFrame,
                      engine::Vector2 maxSize, bool stretchToMax);
