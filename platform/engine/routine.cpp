#include "platform/engine/routine.h"

#include <array>
#include <new>

#include "platform/engine/routine_scheduler.h"
#include "platform/engine/runtime.h"

namespace engine {

namespace {

// Free lists of routine frames by size class (64-byte steps). Per thread, so no lock is needed;
// a frame freed on another thread simply joins that thread's list.
class FramePool {
public:
    static constexpr std::size_t kStep = 64;
    static constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept

    ~FramePool() {
        for (Block*& head : m_free) {
            while (head != nullptr) {
                Block* next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
    }

    void* Allocate(std::size_t size) {
        const std::size_t c = ClassOf(size);
        if (c >= kClasses) {
            return ::operator new(size);
        }
        if (Block* block = m_free[c]; block != nullptr) {
            m_free[c] = block->next;
            return block;
        }
        return ::operator new((c + 1) * kStep);
    }

    void Free(void* frame, std::size_t size) noexcept {
        const std::size_t c = ClassOf(size);
        if (c >= kClasses) {
            ::operator delete(frame);
            return;
        }
        Block* block = static_cast<Block*>(frame);
        block->next = m_free[c];
        m_free[c] = block;
    }

private:
    struct Block {
        Block* next;
    };
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

    std::array<Block*, kClasses> m_free{};
};

FramePool& Pool() {
    thread_local FramePool pool;
    return pool;
}

const YieldInstruction kNothing{};

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Pool().Allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { Pool().Free(frame, size); }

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
        handle.promise().current = YieldInstruction{};
        if (std::exception_ptr error = std::exchange(handle.promise().error, nullptr)) {
            std::rethrow_exception(error);
        }
        return false;
    }
    return true;
}

}  // namespace engine
