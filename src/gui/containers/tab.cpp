/*
 * Caches the tab's layout on waking and routes two dispatcher events into UpdateLabels until the
 * tab is destroyed.
 */
#include "src/gui/containers/tab.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"

KR_COMPONENT(Tab, KR_FIELD(toggleButton), KR_FIELD(labels));

namespace {

constexpr int kLanguagePriority = 3;

}  // namespace

void Tab::Awake() {
    // Layout() gives null until this runs, so a derived Awake must call this one before its tab is
    // stacked.
    m_layout = gameObject()->GetComponent<ui::UILayout>();
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &Tab::OnLanguageChanged}, kLanguagePriority);
    Dispatcher::Subscribe(EventId::SettingsSubmited, {this, &Tab::OnLanguageChanged}, kLanguagePriority);
}

void Tab::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &Tab::OnLanguageChanged});
    Dispatcher::Unsubscribe(EventId::SettingsSubmited, {this, &Tab::OnLanguageChanged});
}

void Tab::OnLanguageChanged(EventId, EventInfo*) { UpdateLabels(); }
