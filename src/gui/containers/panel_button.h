// `Kroval::ButtonsPanel::PanelButton`: a button of a `VerticalPanel`: its height in the column, its
// sort priority in the scrollable column (lower first), and, as a `StateEventSender`, the notice
// that its object was switched on or off. A component of the button; main thread only.
#pragma once

#include <cstdint>

#include "src/gui/widgets/state_event_sender.h"

namespace Kroval::ButtonsPanel {

class PanelButton : public StateEventSender {
public:
    float height = 0.0f;
    std::int32_t priority = 0;

    // The height spanned by the drawn parts of the button's active objects; 0 without any.
    void CalculateHeight();
};

}  // namespace Kroval::ButtonsPanel
