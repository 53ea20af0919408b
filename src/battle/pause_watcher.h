// `PauseWatcher`: the background watch of an application pause. It sleeps in steps of 100 ms on a
// thread of its own until 2,000 ms have passed, the battle is finished or a stop is requested; the
// thread reads only the finished flag it is given and its own stop request. The main thread polls
// `Poll` for the outcome. Owned by the battle controller; started and polled on the main thread.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

class PauseWatcher {
public:
    enum class Outcome { Busy, Idle, Elapsed, Cancelled };

    static constexpr std::chrono::milliseconds kLimit{2000};
    static constexpr std::chrono::milliseconds kStep{100};
    static constexpr std::chrono::milliseconds kBusyWait{200};

    using Sleep = std::function<void(std::chrono::milliseconds)>;

    ~PauseWatcher();

    // How the watch sleeps one step (a test's driven steps; the thread's sleep by default).
    static void SetSleep(Sleep sleep);

    // Starts a watch; when one is still busy, waits 200 ms once and starts none if it still is.
    // Whether a watch started.
    bool Run(const std::atomic<bool>& finished);
    // A stop request to a busy watch.
    void Stop();
    bool IsBusy() const { return m_busy.load(); }
    // The ended watch's outcome, reported once (`Idle` afterwards and when none ran).
    Outcome Poll();

private:
    void Join();

    std::thread m_thread;
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_cancelled{false};
    bool m_reported = true;
};
