// `RoutineHelper`: the global routine runner that survives scene changes, for code without a
// behaviour of its own to run routines on. Scene data holds its object; at most one lives, and a
// second one removes its own object. Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/routine_scheduler.h"

class RoutineHelper : public engine::Behaviour {
public:
    // The live runner, or null.
    static RoutineHelper* instance() { return s_instance; }

    // Both do nothing without a live runner (Play then gives an empty handle).
    static engine::RoutineHandle Play(engine::Routine routine);
    static void Stop(engine::RoutineHandle routine);

    void Awake() override;
    void OnDestroy() override;

private:
    static RoutineHelper* s_instance;
};
