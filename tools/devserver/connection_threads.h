// The devserver's handler threads. The HTTP library gives each open connection one thread for its
// whole life, idle time between requests included; a fixed pool would let idle kept-alive
// connections starve new ones. This pool grows by one thread whenever a connection arrives and no
// thread is free, up to `limit`, and never shrinks. Made and shut down by the library's listening
// thread; jobs come from that thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace devserver {

class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(std::size_t limit) : m_limit(limit) {}
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> job) override;
    // Runs the waiting jobs to their end, then joins every thread.
    void shutdown() override;

private:
    void Work();

    const std::size_t m_limit;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_waiting;
    std::vector<std::thread> m_threads;
    std::size_t m_idle = 0;
    bool m_stopping = false;
};

}  // namespace devserver
