// Alpha setters for the toolkit's sprites and labels, used by the fuel and progress bars, the
// tutorial's swipe animation and the alpha tween: red, green and blue stay. Stateless; main thread only.
#pragma once

namespace ui {
class BaseSprite;
class TextMesh;
}  // namespace ui

class spriteBaseSpriteExtensions {
public:
    static void SetAlpha(ui::BaseSprite& source, float value);
    static void SetAlpha(ui::TextMesh& source, float value);
};
