/*
 * Measures a button by the union of its enabled parts' vertical bounds, in world units.
 */
#include "src/gui/containers/panel_button.h"

#include <algorithm>
#include <limits>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/gui/containers/drawn_bounds.h"

namespace Kroval::ButtonsPanel {

KR_COMPONENT(PanelButton, KR_FIELD(height), KR_FIELD(priority));

void PanelButton::CalculateHeight() {
    float lowest = std::numeric_limits<float>::max();
    // `lowest()` is the most negative float, so parts below zero count too.
    float highest = std::numeric_limits<float>::lowest();
    for (const engine::Behaviour* part : gameObject()->GetComponentsInChildren<engine::Behaviour>()) {
        if (!part->enabled()) continue;
        const std::optional<engine::Bounds> bounds = DrawnBounds(part);
        if (!bounds) continue;
        lowest = std::min(lowest, bounds->min().y);
        highest = std::max(highest, bounds->max().y);
    }
    // Parts spanning 2 to 5 and 4 to 9 give 7; with none, the start values stay inverted.
    height = highest >= lowest ? highest - lowest : 0.0f;
}

}  // namespace Kroval::ButtonsPanel
