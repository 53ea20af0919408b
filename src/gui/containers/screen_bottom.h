// Stretching a toolkit layout down to the bottom of the screen: the world y of the visible area's
// bottom edge under a toolkit camera, and moving a layout's bottom edge there with its top edge
// kept. Shared by the grid factory, the expander and the scrollable button column; main thread only.
#pragma once

namespace ui {
class UICamera;
class UILayout;
}

float ScreenBottomEdge(const ui::UICamera& camera);
// The layout re-arranges its children through its reshape notice.
void StretchLayoutBottomTo(ui::UILayout& layout, float worldY);

// Tells, once a frame, whether the bottom edge moved by a whole unit since the last time it did
// (it starts at 0).
class ScreenBottomWatch {
public:
    bool Moved(const ui::UICamera& camera);

private:
    int m_lastCamHeight = 0;
};
