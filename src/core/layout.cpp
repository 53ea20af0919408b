/*
 * Ties the language subscription to the enabled state: enabling subscribes once and queues an
 * end-of-frame alignment, disabling unsubscribes, and both the event and the routine end in the
 * subclass's `Align`.
 */
#include "src/core/layout.h"

#include "src/core/dispatcher.h"

namespace {

constexpr int kLanguagePriority = 4;

}  // namespace

void Layout::OnEnable() {
    if (!m_subscribed) {
        Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &Layout::OnLanguageChanged}, kLanguagePriority);
        m_subscribed = true;
    }
    StartRoutine(AlignAtEndOfFrame());
}

void Layout::OnDisable() {
    if (!m_subscribed) return;
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &Layout::OnLanguageChanged});
    m_subscribed = false;
}

void Layout::OnLanguageChanged(EventId, EventInfo*) { Align(); }

engine::Routine Layout::AlignAtEndOfFrame() {
    co_yield engine::EndOfFrame{};
    Align();
}
