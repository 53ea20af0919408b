/*
 * Orders the buttons by priority, stacks them downwards and gives the scroll area the resulting
 * length. Separately, it fits the enclosing layout to the space above the hangar's bottom bar, at
 * start and again when the screen's bottom edge moves.
 */
#include "src/gui/containers/scrollable_vertical_panel.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_layout.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/gui/containers/drawn_bounds.h"
#include "src/gui/containers/hangar_bottom_bar_link.h"

namespace Kroval::ButtonsPanel {

KR_DERIVED_COMPONENT(ScrollableVerticalPanel, VerticalPanel, KR_FIELD(scrollableArea), KR_FIELD(bottomMask));

void ScrollableVerticalPanel::Start() {
    VerticalPanel::Start();
    // Must be set before `VerticalAlign`, which skips the stretching without it.
    m_mainLayout = gameObject()->GetComponentInParent<ui::UILayout>();
    VerticalAlign();
}

void ScrollableVerticalPanel::Align() {
    if (!CanAlignNow()) return;
    SortButtons();
    if (alignBy == AlignType::Center) AlignByCenter();
    if (alignBy == AlignType::Top) AlignByTop();
    // Comes after the stacking, since `AlignByTop` works out the length.
    if (scrollableArea) scrollableArea->SetContentLength(m_contentLength);
}

void ScrollableVerticalPanel::SortButtons() {
    // A generator seeded afresh from the shared source, so ties come out in a new order each time.
    std::mt19937 generator(static_cast<std::uint32_t>(MiscTools::random.Next(0, 0x7fffffff)));
    // Shuffles the whole list first; the stable sort below then keeps that random order among
    // equal priorities.
    for (std::size_t i = buttons.size(); i > 1; --i) {
        std::uniform_int_distribution<std::size_t> pick(0, i - 1);
        std::swap(buttons[i - 1], buttons[pick(generator)]);
    }
    std::stable_sort(buttons.begin(), buttons.end(), [](const engine::Ref<PanelButton>& a, const engine::Ref<PanelButton>& b) {
        // An empty reference counts as -1 and so comes before priority 0.
        return (a ? a->priority : -1) < (b ? b->priority : -1);
    });
}

// With `startYPos` 10, heights 40 and 30, spacing 5 and `endOffset` 8, the buttons lie at -10 and
// -55, and the length is |-85 - 8| = 93.
void ScrollableVerticalPanel::AlignByTop() {
    float y = -startYPos;
    const auto last = std::find_if(buttons.rbegin(), buttons.rend(), IsShown);
    for (auto button = buttons.begin(); button != buttons.end(); ++button) {
        if (!IsShown(*button)) continue;
        engine::Vector3 local = (*button)->transform()->localPosition();
        local.y = y;
        (*button)->transform()->SetLocalPosition(local);
        y -= (*button)->height;
        // `last.base()` points one past the last shown button, so `prev` gives that button, which
        // gets no spacing after it. With none shown, this line is never reached.
        if (button != std::prev(last.base())) y -= spaceBetweenButtons;
    }
    m_contentLength = std::abs(y - endOffset);
}

void ScrollableVerticalPanel::VerticalAlign() {
    const HangarBottomBarLink& hangar = UpwardLink<HangarBottomBarLink>::Get();
    const std::optional<engine::Bounds> bar = DrawnBounds(hangar.MainMenuBottomPanelRenderer());
    const ui::UICamera* camera = hangar.SpriteGuiCamera();
    if (!bar || camera == nullptr) return;
    // A screen bottom of -384 and a bar 60 high put the layout's bottom at -324.
    if (m_mainLayout) StretchLayoutBottomTo(*m_mainLayout, ScreenBottomEdge(*camera) + bar->size().y);
    if (bottomMask) {
        engine::Vector3 position = bottomMask->transform()->position();
        position.y = bar->max().y;
        bottomMask->transform()->SetPosition(position);
    }
}

void ScrollableVerticalPanel::LateUpdate() {
    const ui::UICamera* camera = UpwardLink<HangarBottomBarLink>::Get().SpriteGuiCamera();
    // `Moved` records the new edge when it reports a change, so it is asked only once a camera
    // exists.
    if (camera != nullptr && m_screenBottom.Moved(*camera)) VerticalAlign();
}

}  // namespace Kroval::ButtonsPanel
