// Starting a routine on a behaviour under a `RoutineController`, so the caller can pause, resume
// and stop it. Stateless; main thread only.
#pragma once

#include <memory>

#include "platform/engine/behaviour.h"
#include "src/core/routine_controller.h"

class RoutineExtensions {
public:
    // Hands the new controller out through `routineController` and returns the engine's handle
    // of the wrapper; an empty routine throws std::invalid_argument naming "routine".
    static engine::RoutineHandle StartRoutineEx(engine::Behaviour& component, engine::Routine routine,
                                                std::shared_ptr<RoutineController>& routineController);
};
