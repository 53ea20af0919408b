// A toggle of the toolkit: a clickable item that switches between on and off, showing `onStateGO`
// or `offStateGO`. Alone, a click flips it; in a `ToggleButtonGroup` a click selects it in the
// group (and a click on the selected one changes nothing). The item is the one set, else the one on
// the toggle's object. A behaviour; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_item.h"

namespace ui {

class ToggleButton : public engine::Behaviour {
public:
    engine::Ref<UIItem> uiItem;
    engine::Ref<engine::GameObject> onStateGO;
    engine::Ref<engine::GameObject> offStateGO;
    // Raised when the state changes, with the toggle.
    engine::Event<ToggleButton*> OnToggle;

    bool IsOn() const { return m_isOn; }
    // In a group, switching on selects this toggle there; switching the selected one off selects none.
    void SetIsOn(bool value);
    ToggleButtonGroup* Group() const { return m_group.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleButtonGroup;

    // The state as the group sets it: no call back into the group.
    void ApplyState(bool value);
    void OnItemClick();

    bool m_isOn = false;
    engine::Ref<ToggleButtonGroup> m_group;
};

}  // namespace ui
