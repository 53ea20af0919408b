// `StateEventSender`: tells its listeners, with itself, each time its own object is switched on or
// off in the scene (the first activation and the deactivation before destruction included).
// Interface modules, panel buttons and aligners listen to the sender on their wrapper. A component;
// main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"

class StateEventSender : public engine::Behaviour {
public:
    engine::Event<StateEventSender*, bool> StateChanged;

    void OnEnable() override { StateChanged.Invoke(this, true); }
    void OnDisable() override { StateChanged.Invoke(this, false); }
};
