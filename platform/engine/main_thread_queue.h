// Work handed to the main thread by other threads (web workers, SDK callbacks, pool tasks): any
// thread may Post; the frame loop runs everything posted once a frame, in posting order.
// Owned by the Runtime.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    using Work = std::function<void()>;

    // Any thread.
    void Post(Work work);
    // Main thread: runs what was posted before the call; work posted while it runs waits for the
    // next drain. An exception from one item is logged and the rest still run.
    void Drain();

private:
    std::mutex m_lock;
    std::vector<Work> m_posted;   // guarded by m_lock
    std::vector<Work> m_running;  // main thread only; keeps its capacity between drains
    std::atomic<bool> m_any{false};
};

}  // namespace engine
