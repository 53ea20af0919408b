// `VerticalExpander`: stretches `mainLayout` down to the bottom of the screen (above a bottom bar
// or a fixed offset) whenever the screen's bottom edge moves, and rounds the heights of listed
// sliced sprites to whole units. Needs the scene's toolkit camera. A component of the interface;
// main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/gui/containers/screen_bottom.h"

namespace ui {
class SlicedSprite;
class UILayout;
}

class VerticalExpander : public engine::Behaviour {
public:
    engine::Ref<ui::UILayout> mainLayout;
    // A drawn bar at the bottom; its height is the offset when `manualBottomOffset` is 0.
    engine::Ref<engine::Component> bottomSpriteRenderer;
    float manualBottomOffset = 0.0f;
    std::vector<engine::Ref<ui::SlicedSprite>> spritesToExpand;

    void VerticalAlign();
    // After all other per-frame work: stretches again when the screen's bottom edge moved.
    void LateUpdate() override;

private:
    ScreenBottomWatch m_screenBottom;
};
