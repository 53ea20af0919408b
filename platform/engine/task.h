// Awaitable tasks, the engine's form of the system's async operations: a coroutine returning
// `engine::Task<T>` runs at once up to its first co_await, and the frame loop resumes it on the
// main thread when what it awaits is done: another task, a routine (or a started one's end), an
// async operation, or a frame wait (NextFrame, WaitSeconds, ...). A routine can co_yield a task.
// Failures travel to whoever awaits the task (or read its Result); a failure nobody looked at is
// logged when the last Task handle goes. The Task object shares the result; the coroutine frame
// owns itself and ends with the work (or with the Runtime). Main thread only.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/engine/cancellation.h"
#include "platform/engine/frame_pool.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/runtime.h"

namespace engine {

namespace task_detail {

// Logs a failure that no one read (cancellations excepted).
void ReportUnobserved(const std::exception_ptr& error);
void ReportNoRuntime();

struct StateBase {
    bool done = false;
    std::exception_ptr error;
    mutable bool observed = false;

    bool isDone() const { return done; }
    ~StateBase() {
        if (error && !observed) ReportUnobserved(error);
    }
    void Rethrow() const {
        observed = true;
        if (error) std::rethrow_exception(error);
    }
};

template <class T>
struct State : StateBase {
    std::optional<T> value;
};
template <>
struct State<void> : StateBase {};

// The task side of one suspension; lives in the task's frame while it waits.
struct Suspension {
    std::coroutine_handle<> task;
    bool inSuspend = true;
    bool finishedEarly = false;
};

// Ends a task frame whose wait will never end (the runtime stopped the waiting routine).
struct FrameGuard {
    std::coroutine_handle<> task;
    bool armed = true;
    ~FrameGuard() {
        if (armed && task) task.destroy();
    }
};

template <class W>
Routine ResumeAfter(W& waitable, Suspension* suspension) {
    FrameGuard guard{suspension->task};
    co_yield waitable;
    guard.armed = false;
    if (suspension->inSuspend) {
        suspension->finishedEarly = true;  // done at once: await_suspend lets the task go on
        co_return;
    }
    const std::coroutine_handle<> task = suspension->task;
    task.resume();  // the suspension may be gone after this
}

template <class W>
struct WaitAwaiter {
    W waitable;
    Suspension suspension;

    bool await_ready() const {
        if constexpr (requires { waitable.isDone(); }) {
            return waitable.isDone();
        } else {
            return false;
        }
    }
    bool await_suspend(std::coroutine_handle<> task) {
        Runtime* runtime = Runtime::Instance();
        if (runtime == nullptr) {
            ReportNoRuntime();
            return false;
        }
        suspension.task = task;
        runtime->routines().Start(ResumeAfter(waitable, &suspension), nullptr);
        suspension.inSuspend = false;
        return !suspension.finishedEarly;
    }
    void await_resume() const {}
};

// Frames and results come from the frame pool: tasks start and end all battle long.
struct PooledFrame {
    static void* operator new(std::size_t size) { return frame_pool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { frame_pool::Free(frame, size); }
};

template <class T>
std::shared_ptr<State<T>> MakeState() {
    return std::allocate_shared<State<T>>(frame_pool::Allocator<State<T>>{});
}

template <class T>
struct PromiseBase : PooledFrame {
    std::shared_ptr<State<T>> state = MakeState<T>();
    void return_value(T value) {
        state->value.emplace(std::move(value));
        state->done = true;
    }
};
template <>
struct PromiseBase<void> : PooledFrame {
    std::shared_ptr<State<void>> state = MakeState<void>();
    void return_void() { state->done = true; }
};

}  // namespace task_detail

template <class T = void>
class Task {
public:
    using State = task_detail::State<T>;

    struct promise_type : task_detail::PromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void unhandled_exception() {
            this->state->error = std::current_exception();
            this->state->done = true;
        }

        template <class U>
        auto await_transform(const Task<U>& task) {
            if (!task.m_state) throw std::logic_error("An empty Task was awaited");
            return typename Task<U>::Awaiter{task.m_state, {*task.m_state, {}}};
        }
        auto await_transform(Routine&& routine) { return task_detail::WaitAwaiter<Routine>{std::move(routine), {}}; }
        auto await_transform(RoutineHandle run) { return task_detail::WaitAwaiter<RoutineHandle>{run, {}}; }
        template <class W>
            requires requires(const W& w) { w.isDone(); }
        auto await_transform(const std::shared_ptr<W>& operation) {
            return task_detail::WaitAwaiter<std::shared_ptr<W>>{operation, {}};
        }
        template <class W>
            requires requires(const W& w) { w.isDone(); }
        auto await_transform(W& operation) {
            return task_detail::WaitAwaiter<W&>{operation, {}};
        }
        // Frame waits: NextFrame, EndOfFrame, FixedStep, WaitSeconds, WaitRealtime, WaitUntil...
        template <class W>
            requires std::is_class_v<std::decay_t<W>> && (!requires(const W& w) { w.isDone(); })
        auto await_transform(W&& wait) {
            return task_detail::WaitAwaiter<std::decay_t<W>>{std::forward<W>(wait), {}};
        }
    };

    // Waits on the shared state, then hands over the result or the failure.
    struct Awaiter {
        std::shared_ptr<const State> keep;
        task_detail::WaitAwaiter<const State&> wait;
        bool await_ready() const { return wait.await_ready(); }
        bool await_suspend(std::coroutine_handle<> task) { return wait.await_suspend(task); }
        T await_resume() const {
            wait.waitable.Rethrow();
            if constexpr (!std::is_void_v<T>) {
                return *wait.waitable.value;
            }
        }
    };

    // An empty task: reads as done, and awaiting it is an error.
    Task() = default;

    bool isDone() const { return !m_state || m_state->done; }
    bool IsFaulted() const { return m_state && m_state->error && !IsCanceled(); }
    bool IsCanceled() const {
        if (!m_state || !m_state->error) return false;
        try {
            std::rethrow_exception(m_state->error);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    // The result of a finished task; throws its failure, or std::logic_error while it runs.
    decltype(auto) Result() const {
        if (!isDone()) throw std::logic_error("Task.Result read before the task finished");
        if (m_state) m_state->Rethrow();
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(*m_state->value);
        }
    }

private:
    template <class U>
    friend class Task;
    explicit Task(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

}  // namespace engine
