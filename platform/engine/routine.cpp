/*
 * Steps a coroutine frame and reports what it last yielded. Step is the common path for MoveNext
 * and the scheduler.
 */
#include "platform/engine/routine.h"

#include <cstddef>

#include "platform/engine/frame_pool.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/runtime.h"

namespace engine {

namespace {

// Current returns a reference, so the empty answer needs an object that outlives the call.
const YieldInstruction kNothing{};

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return frame_pool::Allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { frame_pool::Free(frame, size); }

// Stores the handle's address, not a copy, so the handle must outlive the wait. Without a runtime
// the wait counts as over.
std::suspend_always Routine::promise_type::yield_value(const RoutineHandle& run) {
    return SetCondition(&run, [](const void* p) {
        const Runtime* runtime = Runtime::Instance();
        return runtime == nullptr || !runtime->routines().IsRunning(*static_cast<const RoutineHandle*>(p));
    });
}

const YieldInstruction& Routine::Current() const {
    if (!m_handle || m_handle.done()) {
        return kNothing;
    }
    return m_handle.promise().current;
}

bool Routine::Step(Handle handle) {
    if (!handle || handle.done()) {
        return false;
    }
    handle.resume();
    if (handle.done()) {
        // Drops the last instruction, whose pointers may no longer be valid once the body has
        // ended.
        handle.promise().current = YieldInstruction{};
        if (std::exception_ptr error = std::exchange(handle.promise().error, nullptr)) {
            std::rethrow_exception(error);
        }
        return false;
    }
    return true;
}

}  // namespace engine
