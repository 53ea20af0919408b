// `TutorialsController`: the controller of the battle tutorial's lessons, which the battle controller
// puts on an object of its own in the battle tutorial. One per battle scene; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class TutorialsController : public engine::Behaviour {
public:
    // The live one, or null.
    static TutorialsController* Instance();

    void Awake() override;
    void OnDestroy() override;
};
