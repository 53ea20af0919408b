// `TutorialsController`: the controller of the hangar tutorials, which the battle controller also
// puts on an object of its own in the battle tutorial. One per scene at most; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class TutorialsController : public engine::Behaviour {
public:
    // The live one, or null.
    static TutorialsController* Instance();

    void Awake() override;
    void OnDestroy() override;
};
