// What the settings page does to its optional controls: each call passes over a control that the
// page's template left out, so a missing control never stops the page. Private to the page's
// sources; main thread only.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui/toggle_button.h"

namespace settings_controls {

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
inline void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) component->gameObject()->SetActive(shown);
}

inline void SetOn(ui::ToggleButton* toggle, bool on) {
    if (toggle != nullptr) toggle->SetIsOn(on);
}
// The toggle's state, or `missing` without one.
inline bool IsOn(const ui::ToggleButton* toggle, bool missing) { return toggle != nullptr ? toggle->IsOn() : missing; }

}  // namespace settings_controls
