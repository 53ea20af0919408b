// `InterfaceModuleBase`: a module of the battle interface shown and hidden as its `wrapper` object.
// Two lists of event ids set on the component show and hide it (each id subscribed once, at
// priority 3, from creation to destruction); `initialState` is applied at creation and/or before
// the first frame. The module's own object stays active while hidden, so it keeps hearing events.
// Without a wrapper it logs once at creation and does nothing. A component; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/gui/widgets/i_activatable.h"

class EventInfo;
class StateEventSender;

class InterfaceModuleBase : public engine::Behaviour, public IActivatable {
public:
    engine::Ref<StateEventSender> wrapper;
    bool initialState = false;
    bool setInitialStateOnAwake = true;
    bool setInitialStateOnStart = false;
    std::vector<EventId> eventsToShow;
    std::vector<EventId> eventsToHide;

    // Switches the wrapper, then `AfterStateChange`, on every call.
    void SetActive(bool en) final;
    // The wrapper's own flag, whatever its parents.
    bool IsActive() const final;
    void Toggle() { SetActive(!IsActive()); }

    void Show(EventId id, EventInfo* info);
    void Hide(EventId id, EventInfo* info);

    // After every `SetActive`, also when nothing changed.
    virtual void AfterStateChange() {}

    // Overrides call the base hook from their own.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    // When the wrapper becomes active or inactive in the scene after creation; before
    // `AfterStateChange` of the same switch.
    virtual void OnWrapperStateChanged(StateEventSender* sender, bool en) {
        (void)sender;
        (void)en;
    }

private:
    void Subscribe(const std::vector<EventId>& ids, void (InterfaceModuleBase::*handler)(EventId, EventInfo*));
    void Unsubscribe(const std::vector<EventId>& ids, void (InterfaceModuleBase::*handler)(EventId, EventInfo*));

    bool m_listening = false;
};
