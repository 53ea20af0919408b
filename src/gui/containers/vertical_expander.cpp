/*
 * Checks in each `LateUpdate` whether the camera's bottom edge moved, and only then lets
 * `VerticalAlign` stretch the layout and round the sprite heights.
 */
#include "src/gui/containers/vertical_expander.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_layout.h"
#include "src/core/game_state_lookup.h"
#include "src/gui/containers/drawn_bounds.h"
#include "src/gui/containers/screen_bottom.h"

KR_COMPONENT(VerticalExpander, KR_FIELD(mainLayout), KR_FIELD(bottomSpriteRenderer), KR_FIELD(manualBottomOffset),
             KR_FIELD(spritesToExpand));

void VerticalExpander::VerticalAlign() {
    const ui::UICamera* camera = GameStateLookup::CurSceneSpriteGuiCamera();
    if (camera == nullptr) return;
    float offset = manualBottomOffset;
    // An offset of exactly 0 means "use the bar's height". With the screen's bottom at -320 and a
    // bar 40 high, the layout's bottom goes to -280.
    if (offset == 0.0f) offset = DrawnBounds(bottomSpriteRenderer.Get()).value_or(engine::Bounds()).size().y;
    if (mainLayout) StretchLayoutBottomTo(*mainLayout, ScreenBottomEdge(*camera) + offset);
    // Only the height is rounded, so 10.5 becomes 10 and 11.5 becomes 12; the width is kept.
    for (const engine::Ref<ui::SlicedSprite>& sprite : spritesToExpand) {
        // Halves go to the even unit (the default rounding mode).
        if (sprite) sprite->SetDimensions({sprite->dimensions.x, std::nearbyint(sprite->dimensions.y)});
    }
}

void VerticalExpander::LateUpdate() {
    const ui::UICamera* camera = GameStateLookup::CurSceneSpriteGuiCamera();
    if (camera != nullptr && m_screenBottom.Moved(*camera)) VerticalAlign();
}
