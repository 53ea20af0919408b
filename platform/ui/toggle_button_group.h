// A group of toggles of which at most one is on: the selected index (-1 for none) and a change
// notice raised only when the selection changes. The toggle list is assignable as a whole; a
// template stores it as `toggleBtns`, whose toggles join the group when it wakes (the selection
// may be set before that). A behaviour; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

namespace ui {

class ToggleButton;

class ToggleButtonGroup : public engine::Behaviour {
public:
    engine::Event<ToggleButtonGroup*> OnChange;
    // Stored; assign through `SetToggleBtns` once the group exists.
    std::vector<engine::Ref<ToggleButton>> toggleBtns;

    const std::vector<engine::Ref<ToggleButton>>& ToggleBtns() const { return toggleBtns; }
    // Takes the toggles in this order; the selection stays when its index still exists, else none.
    // Missing entries stay in the list (keeping indexes) and are skipped.
    void SetToggleBtns(const std::vector<ToggleButton*>& toggles);
    int SelectedIndex() const { return m_selected; }
    // -1 selects none; an index outside the list is refused with a logged error.
    void SetSelectedIndex(int index);
    // Null when none is selected or the selected toggle is gone.
    ToggleButton* SelectedToggleButton() const;
    // -1 when the toggle is not in the group.
    int IndexOf(const ToggleButton* toggle) const;

    void Awake() override;

private:
    void ApplyStates();

    int m_selected = -1;
};

}  // namespace ui
