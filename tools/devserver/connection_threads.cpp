/*
 * Queues jobs under one lock and runs them on threads started on demand; enqueue either adds a
 * thread or wakes a waiting one.
 */
#include "tools/devserver/connection_threads.h"

namespace devserver {

void ConnectionThreads::enqueue(std::function<void()> job) {
    const std::lock_guard lock(m_lock);
    m_waiting.push_back(std::move(job));
    if (m_idle == 0 && m_threads.size() < m_limit) {
        m_threads.emplace_back([this] { Work(); });
    } else {
        m_wake.notify_one();
    }
}

void ConnectionThreads::shutdown() {
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        if (thread.joinable()) thread.join();
    }
}

void ConnectionThreads::Work() {
    std::unique_lock lock(m_lock);
    while (true) {
        ++m_idle;
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        --m_idle;
        // Stopping alone does not end a thread: it leaves only when the queue is empty, so jobs
        // queued before shutdown still run.
        if (m_waiting.empty()) return;
        std::function<void()> job = std::move(m_waiting.front());
        m_waiting.pop_front();
        // Held during a job, the lock would block enqueue and the other threads for as long as it
        // runs.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace devserver
