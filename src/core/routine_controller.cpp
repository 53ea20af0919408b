/*
 * Wraps a routine in another that steps it by hand, checking the shared state between steps. An
 * exception in the wrapped routine ends it through TryExecute instead of reaching the engine.
 */
#include "src/core/routine_controller.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/debug.h"

engine::Routine RoutineController::Start() { return Run(shared_from_this()); }

// `self` is taken by value, so the coroutine's frame holds a share of the controller until it is
// destroyed.
engine::Routine RoutineController::Run(std::shared_ptr<RoutineController> self) {
    if (self->m_state != RoutineState::Ready) {
        throw std::runtime_error(
            fmt::format("Unable to start coroutine in state: {0}", EnumNames::Name(self->m_state)));
    }
    self->m_state = RoutineState::Running;
    while (true) {
        bool more = false;
        self->TryExecute([&] { more = self->m_routine.MoveNext(); });
        // After an exception `more` is still false, since the assignment never ran, and the
        // wrapper finishes like one that ran to its end.
        if (!more || !self->m_routine) {
            self->m_state = RoutineState::Finished;
            co_return;
        }
        co_yield self->m_routine.Current();
        while (self->m_state == RoutineState::Paused) co_yield engine::NextFrame{};
        // Sees a Stop made during the wait or a pause, before the routine is stepped again.
        if (self->m_state == RoutineState::Finished) co_return;
    }
}

void RoutineController::TryExecute(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        // The routine has no text of its own; its frame's address tells two apart in the log.
        engine::Debug::LogError(fmt::format("coroutine {0} has been stopped cuz of the following exception: \"{1}\"",
                                            fmt::ptr(m_routine.handle().address()), e.what()));
        m_routine = engine::Routine();
    }
}
