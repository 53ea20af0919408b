/*
 * Runs queued jobs on a fixed set of threads owned by one global Workers object. Submit queues a
 * job and wakes a worker, Work takes jobs in order and counts them off when they end, and WaitIdle
 * sleeps until the count is zero.
 */
#include "platform/engine/thread_pool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

class Workers {
public:
    ~Workers() {
        {
            std::lock_guard lock(m_lock);
            m_stopping = true;
            // Dropped jobs never reach the decrement in Work, so they leave the count here: with 3
            // queued and 2 running it goes from 5 to 2.
            m_unfinished -= static_cast<int>(m_jobs.size());
            m_jobs.clear();
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }

    void Submit(std::function<void()> job) {
        {
            std::lock_guard lock(m_lock);
            // New threads block on m_lock until this scope ends, so they find the job already
            // queued.
            if (m_threads.empty()) {
                for (int i = 0; i < ThreadPool::kWorkers; ++i) m_threads.emplace_back([this] { Work(); });
            }
            m_jobs.push_back(std::move(job));
            ++m_unfinished;
        }
        m_wake.notify_one();
    }

    void WaitIdle() {
        std::unique_lock lock(m_lock);
        m_idle.wait(lock, [this] { return m_unfinished == 0; });
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_lock);
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_stopping) return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            // Runs without the lock, so workers overlap and Submit is not held up. An exception
            // leaving a job would terminate the process; the wrapper made by ThreadPool::Run
            // catches those of its function.
            job();
            {
                std::lock_guard lock(m_lock);
                --m_unfinished;
            }
            m_idle.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    int m_unfinished = 0;                      // queued or running, guarded by m_lock
    std::deque<std::function<void()>> m_jobs;  // guarded by m_lock
    std::vector<std::thread> m_threads;        // started under m_lock
    bool m_stopping = false;                   // guarded by m_lock
};

Workers g_workers;

}  // namespace

void ThreadPool::Submit(std::function<void()> job) { g_workers.Submit(std::move(job)); }

void ThreadPool::WaitIdle() { g_workers.WaitIdle(); }

}  // namespace engine
