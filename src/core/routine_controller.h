// `RoutineController`: runs a routine so that its owner can pause, resume and stop it from
// outside (the bot brains' periodic routines). The engine runs the wrapping routine of `Start`,
// which steps the wrapped one and re-yields its waits; the state is read only where the engine
// resumes the wrapper, so a pause takes effect after the wait in progress. Shared by its owner and
// its running wrapper (hence `std::shared_ptr`); main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/routine.h"
#include "src/core/enum_names.h"

enum class RoutineState : std::int32_t { Ready = 0, Running = 1, Paused = 2, Finished = 3 };
KR_ENUM_NAMES(RoutineState, Ready, Running, Paused, Finished)

class RoutineController : public std::enable_shared_from_this<RoutineController> {
public:
    // Make it with std::make_shared: the wrapper keeps it alive while it runs.
    explicit RoutineController(engine::Routine routine) : m_routine(std::move(routine)) {}

    // The routine to run in place of the wrapped one. Its first step throws std::runtime_error
    // "Unable to start coroutine in state: <state>" unless the state is Ready.
    engine::Routine Start();
    // These only set the state, in any state.
    void Stop() { m_state = RoutineState::Finished; }
    void Pause() { m_state = RoutineState::Paused; }
    void Resume() { m_state = RoutineState::Running; }

    RoutineState state() const { return m_state; }
    // Runs the action; a failure is logged and drops the wrapped routine, so the controller
    // finishes at its next step.
    void TryExecute(const std::function<void()>& action);

private:
    static engine::Routine Run(std::shared_ptr<RoutineController> self);

    engine::Routine m_routine;
    RoutineState m_state = RoutineState::Ready;
};
