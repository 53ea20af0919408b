// `RunEnded`: raised when a run ends (its Runtime going, after its objects and the open scene):
// who keeps something a run asked for past the run's objects (a scene load still to come) drops
// it here, so the next run of the process starts without it. Process-wide; main thread only.
#pragma once

#include "platform/engine/event.h"

namespace engine {

Event<>& RunEnded();

}  // namespace engine
