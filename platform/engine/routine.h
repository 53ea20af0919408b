// A routine: a C++20 coroutine generator that yields wait instructions (see wait_instructions.h)
// or other routines. A behaviour's StartRoutine hands it to the runtime, which resumes it; code
// can also step one by hand with MoveNext()/Current(), as wrappers that re-yield what they step do.
// The Routine object owns the coroutine frame (and through it every nested routine it yields).
// Main thread only.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/wait_instructions.h"

namespace engine {

class AsyncOperation;
struct RoutineHandle;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        YieldInstruction current;
        // The routine that yielded this one, while the runtime runs this one for it.
        Handle parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(NextFrame) { return Set(YieldKind::NextFrame); }
        std::suspend_always yield_value(EndOfFrame) { return Set(YieldKind::EndOfFrame); }
        std::suspend_always yield_value(FixedStep) { return Set(YieldKind::FixedStep); }
        std::suspend_always yield_value(WaitSeconds w) {
            current = YieldInstruction{YieldKind::Seconds, ToMicros(w.seconds)};
            return {};
        }
        std::suspend_always yield_value(WaitRealtime w) {
            current = YieldInstruction{YieldKind::Realtime, ToMicros(w.seconds)};
            return {};
        }
        template <class F>
        std::suspend_always yield_value(const WaitUntil<F>& w) {
            return SetCondition(&w.predicate, [](const void* p) { return static_cast<bool>((*static_cast<const F*>(p))()); });
        }
        template <class F>
        std::suspend_always yield_value(const WaitWhile<F>& w) {
            return SetCondition(&w.predicate, [](const void* p) { return !static_cast<bool>((*static_cast<const F*>(p))()); });
        }
        // Anything with isDone(): async operations, tasks.
        template <class W>
            requires requires(const W& w) { { w.isDone() } -> std::convertible_to<bool>; }
        std::suspend_always yield_value(const W& waitable) {
            return SetCondition(&waitable, [](const void* p) { return static_cast<bool>(static_cast<const W*>(p)->isDone()); });
        }
        template <class W>
            requires requires(const W& w) { { w.isDone() } -> std::convertible_to<bool>; }
        std::suspend_always yield_value(const std::shared_ptr<W>& waitable) {
            if (!waitable) {
                return SetCondition(nullptr, nullptr);
            }
            return yield_value(*waitable);
        }
        // Waits for a routine started with StartRoutine to end.
        std::suspend_always yield_value(const RoutineHandle& run);
        std::suspend_always yield_value(Routine& nested) {
            current = YieldInstruction{YieldKind::Routine};
            current.routine = &nested;
            return {};
        }
        std::suspend_always yield_value(Routine&& nested) { return yield_value(nested); }
        // Re-yields what another routine yielded (see Routine::Current).
        std::suspend_always yield_value(const YieldInstruction& instruction) {
            current = instruction;
            return {};
        }

        // Frames come from a free list, so routines that start and end often allocate nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

    private:
        std::suspend_always Set(YieldKind kind) {
            current = YieldInstruction{kind};
            return {};
        }
        std::suspend_always SetCondition(const void* target, bool (*done)(const void*)) {
            current = YieldInstruction{YieldKind::Condition};
            current.target = target;
            current.done = done;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // Runs the routine up to its next yield. False once it has ended (or for an empty routine);
    // an exception thrown inside reaches the caller, and the routine has then ended.
    bool MoveNext() { return Step(m_handle); }
    // What the routine yielded last; kind None before the first MoveNext and after the end.
    const YieldInstruction& Current() const;
    bool IsDone() const { return !m_handle || m_handle.done(); }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

    Handle handle() const { return m_handle; }
    // MoveNext on a frame: the runtime steps nested routines through their handles.
    static bool Step(Handle handle);

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    void Release() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }

    Handle m_handle;
};

}  // namespace engine
