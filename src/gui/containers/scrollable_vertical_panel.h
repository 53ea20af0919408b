// `Kroval::ButtonsPanel::ScrollableVerticalPanel`: the column inside a scroll area of the hangar's
// right-hand panel: at every alignment its buttons are ordered by priority, ties in a new random
// order; the top alignment sizes the scroll area's content; its layout is stretched down to the
// hangar's bottom menu bar whenever the screen's bottom edge moves. Lives in the hangar scene; main
// thread only.
#pragma once

#include "platform/engine/ref.h"
#include "src/gui/containers/screen_bottom.h"
#include "src/gui/containers/vertical_panel.h"

namespace ui {
class ScrollableArea;
class UILayout;
}

namespace Kroval::ButtonsPanel {

class ScrollableVerticalPanel : public VerticalPanel {
public:
    // Set in the scene.
    engine::Ref<ui::ScrollableArea> scrollableArea;
    // Placed on top of the hangar's bottom menu bar.
    engine::Ref<engine::GameObject> bottomMask;

    void Align() override;
    void AlignByTop() override;
    void SortButtons();
    void VerticalAlign();
    float ContentLength() const { return m_contentLength; }

    void Start() override;
    // After all other per-frame work: stretches again when the screen's bottom edge moved.
    void LateUpdate() override;

private:
    engine::Ref<ui::UILayout> m_mainLayout;
    float m_contentLength = 0.0f;
    ScreenBottomWatch m_screenBottom;
};

}  // namespace Kroval::ButtonsPanel
