/*
 * Turns dispatcher events and direct calls into a single switch of the wrapper's object, followed
 * by a hook for derived modules. `Show` and `Hide` ignore the event's data and go through
 * `SetActive`. `Awake` registers the handlers and sets `m_listening`; `OnDestroy` reads that flag
 * to undo just what was registered.
 */
#include "src/gui/widgets/interface_module_base.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/dispatcher.h"
#include "src/gui/widgets/state_event_sender.h"

KR_COMPONENT(InterfaceModuleBase, KR_FIELD(wrapper), KR_FIELD(initialState), KR_FIELD(setInitialStateOnAwake),
             KR_FIELD(setInitialStateOnStart), KR_FIELD(eventsToShow), KR_FIELD(eventsToHide));

void InterfaceModuleBase::SetActive(bool en) {
    if (!wrapper) return;
    wrapper->gameObject()->SetActive(en);
    AfterStateChange();
}

bool InterfaceModuleBase::IsActive() const { return wrapper && wrapper->gameObject()->activeSelf(); }

void InterfaceModuleBase::Show(EventId, EventInfo*) { SetActive(true); }

void InterfaceModuleBase::Hide(EventId, EventInfo*) { SetActive(false); }

void InterfaceModuleBase::Awake() {
    if (!wrapper) {
        engine::Debug::LogError(gameObject()->name() + ": InterfaceModuleBase has no wrapper");
        return;
    }
    // Applied before the `StateChanged` handler is added, so `OnWrapperStateChanged` does not hear
    // this first switch, while `AfterStateChange` does run for it.
    if (setInitialStateOnAwake) SetActive(initialState);
    wrapper->StateChanged.Add({this, &InterfaceModuleBase::OnWrapperStateChanged});
    Subscribe(eventsToShow, &InterfaceModuleBase::Show);
    Subscribe(eventsToHide, &InterfaceModuleBase::Hide);
    m_listening = true;
}

void InterfaceModuleBase::Start() {
    if (setInitialStateOnStart) SetActive(initialState);
}

void InterfaceModuleBase::OnDestroy() {
    // Still false when `Awake` left early for lack of a wrapper, so there is nothing to remove.
    // The wrapper is tested again below because it may be gone by now.
    if (!m_listening) return;
    m_listening = false;
    if (wrapper) wrapper->StateChanged.Remove({this, &InterfaceModuleBase::OnWrapperStateChanged});
    Unsubscribe(eventsToShow, &InterfaceModuleBase::Show);
    Unsubscribe(eventsToHide, &InterfaceModuleBase::Hide);
}

void InterfaceModuleBase::Subscribe(const std::vector<EventId>& ids,
                                    void (InterfaceModuleBase::*handler)(EventId, EventInfo*)) {
    for (auto it = ids.begin(); it != ids.end(); ++it) {
        // Skips an id that already occurs earlier in the list: in {A, B, A} the search for the
        // last A stops at the first, so A is subscribed once.
        if (std::find(ids.begin(), it, *it) != it) continue;
        Dispatcher::Subscribe(*it, {this, handler}, Dispatcher::NORMAL_PRIORITY);
    }
}

void InterfaceModuleBase::Unsubscribe(const std::vector<EventId>& ids,
                                      void (InterfaceModuleBase::*handler)(EventId, EventInfo*)) {
    for (auto it = ids.begin(); it != ids.end(); ++it) {
        // The same duplicate test as in `Subscribe`, so removals pair one to one with
        // subscriptions as long as the list is unchanged in between.
        if (std::find(ids.begin(), it, *it) != it) continue;
        Dispatcher::Unsubscribe(*it, {this, handler});
    }
}
