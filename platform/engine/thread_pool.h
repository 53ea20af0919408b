// The small pool of worker threads for the few pool tasks the game names (building a bot's record,
// a voice cool-down): `Run` hands a function to a worker and gives a Task that completes on the
// main thread, in the first frame after the function ends (never the frame of the `Run`), with
// its result or its failure. A token already cancelled when the task starts, or when a worker picks it up, ends the task as
// cancelled and the function never runs; a running function checks the token itself. The
// function must not touch engine objects. The result comes back through the task's own slot,
// which the frame loop checks, so a worker never reaches a Runtime that may be gone.
// Two workers, started at the first Run and joined at exit (work still queued then is dropped).
// Run on the main thread; the functions run on the workers.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/engine/cancellation.h"
#include "platform/engine/task.h"
#include "platform/engine/wait_instructions.h"

namespace engine {

namespace pool_detail {

template <class T>
struct Slot {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool cancelled = false;
    std::atomic<bool> finished{false};  // written last by the worker; the rest is read after it
};

}  // namespace pool_detail

class ThreadPool {
public:
    static constexpr int kWorkers = 2;

    template <class T>
    static Task<T> Run(std::function<T()> work, CancellationToken token = {});
    // Blocks until every function handed over has ended, so a run in driven time can wait for its
    // workers without letting frames pass; their tasks complete in the next frame.
    static void WaitIdle();

private:
    static void Submit(std::function<void()> job);
};

template <class T>
Task<T> ThreadPool::Run(std::function<T()> work, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto slot = std::make_shared<pool_detail::Slot<T>>();
    Submit([slot, work = std::move(work), token] {
        if (token.IsCancellationRequested()) {
            slot->cancelled = true;
        } else {
            try {
                if constexpr (std::is_void_v<T>) {
                    work();
                } else {
                    slot->value.emplace(work());
                }
            } catch (...) {
                slot->error = std::current_exception();
            }
        }
        slot->finished.store(true, std::memory_order_release);
    });
    // The predicate borrows the slot this frame owns: GCC 12 destroys the captures of a co_await
    // operand twice, so the capture must be trivial.
    const pool_detail::Slot<T>* const result = slot.get();
    // Never in the frame that handed the work over, however fast the worker: a run in driven time
    // then completes in the same frame whatever the threads did.
    co_await NextFrame{};
    co_await WaitUntil{[result] { return result->finished.load(std::memory_order_acquire); }};
    // Without a Runtime the wait ends at once (and is logged); the work may still be running.
    if (!result->finished.load(std::memory_order_acquire)) throw std::logic_error("A pool task needs a running Runtime");
    if (slot->cancelled) throw OperationCanceledException();
    if (slot->error) std::rethrow_exception(slot->error);
    if constexpr (!std::is_void_v<T>) co_return std::move(*slot->value);
}

}  // namespace engine
