// `StateActiveChangeNotifier`: raises `OnActiveStateChanged` with true each time its own object is
// switched on in the scene and with false when it is switched off. Hangar pages listen to the one
// on their wrapper. A component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"

class StateActiveChangeNotifier : public engine::Behaviour {
public:
    engine::Event<bool> OnActiveStateChanged;

    void OnEnable() override { OnActiveStateChanged.Invoke(true); }
    void OnDisable() override { OnActiveStateChanged.Invoke(false); }
};
