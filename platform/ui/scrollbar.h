// A scroll bar (or slider) of the toolkit: a value from 0 to 1 and a scroll notice raised when it
// changes. Pressing and dragging its bar item sets the value from the touch's place along the
// item's hit box. A behaviour; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

namespace ui {

class UIItem;

class Scrollbar : public engine::Behaviour {
public:
    engine::Ref<UIItem> barUIItem;
    bool horizontal = true;
    engine::Event<Scrollbar*> OnScroll;

    float Value() const { return m_value; }
    // Clamped to 0..1; the notice only when the value changes.
    void SetValue(float value);

    // While the bar item is held, its touch sets the value.
    void Update() override;

private:
    float m_value = 0.0f;
};

}  // namespace ui
