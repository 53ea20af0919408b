/*
 * Derives the column's visibility from two sources, the message box and a list of senders holding
 * it hidden, and recomputes it whenever either reports a change.
 */
#include "src/hangar/right_panel.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/gui/pages/message_box.h"

KR_COMPONENT(RightPanel, KR_FIELD(rightPanel), KR_FIELD(scrollableArea));

namespace {

RightPanel* g_rightPanel = nullptr;

}  // namespace

RightPanel* RightPanel::Instance() { return g_rightPanel; }

void RightPanel::Awake() {
    g_rightPanel = this;
    // The subscription lasts until OnDestroy, not just while the object is active: the panel hides
    // its own object and must still hear the event that brings it back.
    Dispatcher::Subscribe(EventId::MessageBoxChangeVisibility, {this, &RightPanel::OnMessageBoxVisibility},
                          Dispatcher::NORMAL_PRIORITY);
}

void RightPanel::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::MessageBoxChangeVisibility, {this, &RightPanel::OnMessageBoxVisibility});
    if (g_rightPanel == this) g_rightPanel = nullptr;
}

void RightPanel::OnMessageBoxVisibility(EventId, EventInfo*) { UpdateVisibility(); }

void RightPanel::UpdateVisibility() {
    m_state = !MessageBox::IsShown() && m_panelHiders.empty();
    if (gameObject()->activeSelf() != m_state) gameObject()->SetActive(m_state);
}

void RightPanel::ChangeElementState(const void* sender, bool state) {
    // Each sender is listed at most once. If A and B both hide the column, A's release leaves it
    // hidden until B releases it too.
    const auto found = std::find(m_panelHiders.begin(), m_panelHiders.end(), sender);
    if (!state && found == m_panelHiders.end()) {
        m_panelHiders.push_back(sender);
    } else if (state && found != m_panelHiders.end()) {
        m_panelHiders.erase(found);
    } else {
        return;
    }
    UpdateVisibility();
}
