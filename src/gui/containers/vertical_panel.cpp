/*
 * Stacks the shown buttons by setting their local positions, skipping the others so that they
 * leave no gap. Start, added buttons and button state changes lead to `Align`, which first asks
 * `CanAlignNow` and then picks the method for `alignBy`. A request refused for inactivity is
 * remembered in a flag that `OnEnable` consumes.
 */
#include "src/gui/containers/vertical_panel.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace Kroval::ButtonsPanel {

KR_COMPONENT(VerticalPanel, KR_FIELD(startYPos), KR_FIELD(endOffset), KR_FIELD(spaceBetweenButtons), KR_FIELD(alignBy),
             KR_FIELD(buttons));

bool VerticalPanel::IsShown(const engine::Ref<PanelButton>& button) {
    return button && button->gameObject()->activeSelf() && button->enabled();
}

// Looser than `IsShown`: a disabled button on an active object is counted here but gets no place
// in the column.
int VerticalPanel::GetActiveButtonsCount() const {
    return static_cast<int>(std::count_if(buttons.begin(), buttons.end(), [](const engine::Ref<PanelButton>& button) {
        return button && button->gameObject()->activeSelf();
    }));
}

void VerticalPanel::Start() {
    m_started = true;
    for (const engine::Ref<PanelButton>& button : buttons) {
        if (button) button->StateChanged.Add({this, &VerticalPanel::OnButtonStateChanged});
    }
    Align();
}

void VerticalPanel::OnEnable() {
    if (!m_doAlignOnEnable) return;
    m_doAlignOnEnable = false;
    Align();
}

void VerticalPanel::OnDestroy() {
    for (const engine::Ref<PanelButton>& button : buttons) {
        if (button) button->StateChanged.Remove({this, &VerticalPanel::OnButtonStateChanged});
    }
}

void VerticalPanel::OnButtonStateChanged(StateEventSender*, bool) { Align(); }

void VerticalPanel::AddButton(PanelButton* button, int index) {
    if (button == nullptr || std::find(buttons.begin(), buttons.end(), button) != buttons.end()) return;
    button->transform()->SetParent(transform(), false);
    const int count = static_cast<int>(buttons.size());
    // With three buttons, index 7 becomes 3, -5 becomes 0 and -1 appends.
    const int at = index == -1 ? count : std::clamp(index, 0, count);
    buttons.insert(buttons.begin() + at, engine::Ref<PanelButton>(button));
    // Before the first frame, `Start` binds every listed button.
    if (m_started) button->StateChanged.Add({this, &VerticalPanel::OnButtonStateChanged});
    Align();
}

// Not a pure query: calling it while inactive schedules an alignment for the next `OnEnable`. An
// empty column returns false without scheduling one.
bool VerticalPanel::CanAlignNow() {
    if (!isActiveAndEnabled()) {
        m_doAlignOnEnable = true;
        return false;
    }
    return !buttons.empty();
}

void VerticalPanel::Align() {
    if (!CanAlignNow()) return;
    switch (alignBy) {
        case AlignType::Top: AlignByTop(); break;
        case AlignType::Center: AlignByCenter(); break;
        case AlignType::Bottom: AlignByBottom(); break;
    }
}

void VerticalPanel::AlignBySide(AlignType side) {
    if (side == AlignType::Center) return;
    float y = startYPos;
    for (const engine::Ref<PanelButton>& button : buttons) {
        if (!IsShown(button)) continue;
        button->transform()->SetLocalPosition({button->transform()->localPosition().x, y, 0.0f});
        // The step uses the height of the button just placed. From 0 with heights 40 and spacing
        // 10, `Top` gives 0, -50, -100 and `Bottom` gives 0, 50, 100.
        const float step = button->height + spaceBetweenButtons;
        y += side == AlignType::Top ? -step : step;
    }
}

void VerticalPanel::AlignByCenter() {
    const auto n = static_cast<float>(std::count_if(buttons.begin(), buttons.end(), IsShown));
    float i = 0.0f;
    for (const engine::Ref<PanelButton>& button : buttons) {
        if (!IsShown(button)) continue;
        engine::Vector3 local = button->transform()->localPosition();
        // Offsets are counted from the middle index. Three buttons of height 40 with spacing 10
        // and `startYPos` 0 land at 50, 0 and -50. `startYPos` is negated here, unlike in
        // `AlignBySide`: a value of 20 moves the column down by 20.
        local.y = -startYPos - (i - (n - 1.0f) / 2.0f) * (button->height + spaceBetweenButtons);
        button->transform()->SetLocalPosition(local);
        i += 1.0f;
    }
}

}  // namespace Kroval::ButtonsPanel
