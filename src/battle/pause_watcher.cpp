/*
 * Runs a pause watch on a background thread and hands its result to the polling thread through
 * atomics. `Run` starts a round, `Stop` asks it to end early, and `Poll` joins the thread and
 * reports once.
 */
#include "src/battle/pause_watcher.h"

namespace {

PauseWatcher::Sleep g_sleep;

}  // namespace

void PauseWatcher::SetSleep(Sleep sleep) { g_sleep = std::move(sleep); }

PauseWatcher::~PauseWatcher() {
    Stop();
    Join();
}

bool PauseWatcher::Run(const std::atomic<bool>& finished) {
    if (m_busy.load()) {
        std::this_thread::sleep_for(kBusyWait);
        if (m_busy.load()) return false;
    }
    // Assigning over a joinable `std::thread` terminates the program, so an ended thread is joined
    // first.
    Join();
    m_stopRequested = false;
    m_cancelled = false;
    m_busy = true;
    m_reported = false;
    Sleep sleep = g_sleep ? g_sleep : Sleep([](std::chrono::milliseconds step) { std::this_thread::sleep_for(step); });
    m_thread = std::thread([this, &finished, sleep = std::move(sleep)] {
        std::chrono::milliseconds elapsed{0};
        while (elapsed < kLimit && !finished.load() && !m_stopRequested.load()) {
            sleep(kStep);
            // Counts steps, not measured time: 20 steps of 100 ms reach the limit.
            elapsed += kStep;
        }
        // Stored before `m_busy` clears, since `Poll` reads it once the watch is no longer busy.
        m_cancelled = m_stopRequested.load();
        m_busy = false;
    });
    return true;
}

void PauseWatcher::Stop() {
    if (m_busy.load()) m_stopRequested = true;
}

PauseWatcher::Outcome PauseWatcher::Poll() {
    if (m_busy.load()) return Outcome::Busy;
    if (m_reported) return Outcome::Idle;
    m_reported = true;
    Join();
    return m_cancelled.load() ? Outcome::Cancelled : Outcome::Elapsed;
}

void PauseWatcher::Join() {
    if (m_thread.joinable()) m_thread.join();
}
