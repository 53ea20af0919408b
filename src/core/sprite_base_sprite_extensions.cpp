/*
 * Gives sprites and labels the same alpha setter through one template, which needs only `color`
 * and `SetColor` of its target.
 */
#include "src/core/sprite_base_sprite_extensions.h"

#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"

namespace {

template <class Target>
void ReplaceAlpha(Target& target, float value) {
    // Reads the whole colour and writes it back, so only alpha changes; `value` is not clamped
    // here.
    engine::Color color = target.color();
    color.a = value;
    target.SetColor(color);
}

}  // namespace

void spriteBaseSpriteExtensions::SetAlpha(ui::BaseSprite& source, float value) { ReplaceAlpha(source, value); }

void spriteBaseSpriteExtensions::SetAlpha(ui::TextMesh& source, float value) { ReplaceAlpha(source, value); }
