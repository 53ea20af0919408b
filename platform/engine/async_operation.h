// The base of operations that finish later (web requests, bundle and scene loads): progress,
// done flag and a completion notice. Routines wait on one with `co_yield operation`, tasks with
// `co_await`. Held by whoever started it (usually through a shared_ptr); the producer marks it
// done. Main thread only; producers on other threads complete through the main-thread queue.
#pragma once

#include "platform/engine/event.h"

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool isDone() const { return m_done; }
    // 0 to 1; 1 once done.
    float progress() const { return m_done ? 1.0f : m_progress; }

    // Raised once, when the operation is done, with the operation itself.
    Event<AsyncOperation&> completed;

protected:
    // For producers: progress clamped to 0..1; ignored once done.
    void SetProgress(float progress);
    // Marks the operation done and raises `completed`; later calls do nothing.
    void Finish();

private:
    float m_progress = 0.0f;
    bool m_done = false;
};

}  // namespace engine
