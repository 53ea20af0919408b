/*
 * Passes work between threads through two vectors: Post appends to m_posted under the lock, and
 * Drain swaps that list out and runs it unlocked, so an item may itself call Post without
 * deadlock.
 */
#include "platform/engine/main_thread_queue.h"

#include <exception>

#include "platform/engine/debug.h"

namespace engine {

void MainThreadQueue::Post(Work work) {
    if (!work) {
        return;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_posted.push_back(std::move(work));
    m_any.store(true, std::memory_order_release);
}

void MainThreadQueue::Drain() {
    // Most frames have nothing posted: skip the lock.
    if (!m_any.load(std::memory_order_acquire)) {
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_running.swap(m_posted);
        // Cleared under the same lock as the swap, so it cannot wipe out the flag of a Post that
        // comes after it.
        m_any.store(false, std::memory_order_relaxed);
    }
    for (Work& work : m_running) {
        try {
            work();
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
    }
    m_running.clear();
}

}  // namespace engine
