/*
 * Keeps timed calls in a flat list and runs the due ones against the frame clock. While RunDue
 * walks m_entries, nothing may be inserted or erased there: Add diverts to m_added and Cancel only
 * sets a flag. RunDue drops the flagged entries and merges the new ones after the walk. The owner
 * pointer is only compared here, never dereferenced.
 */
#include "platform/engine/invoke_scheduler.h"

#include <exception>

#include "platform/engine/debug.h"

namespace engine {

// The delay counts from the current frame time. During RunDue a push into m_entries could
// reallocate it and leave the reference to the running entry dangling.
void InvokeScheduler::Add(Behaviour* owner, Call call, Micros delay, Micros period) {
    if (!call) {
        return;
    }
    (m_running ? m_added : m_entries).push_back(Entry{owner, std::move(call), m_clock.frameTime() + delay, period, false});
}

void InvokeScheduler::Cancel(const Behaviour* owner, const Call& call) {
    for (std::vector<Entry>* list : {&m_entries, &m_added}) {
        for (Entry& e : *list) {
            if (Matches(e, owner, call)) {
                e.cancelled = true;
            }
        }
    }
    // During a run the flag alone stops the entry; erasing now would shift entries under RunDue's
    // index.
    if (!m_running) {
        std::erase_if(m_entries, [](const Entry& e) { return e.cancelled; });
    }
}

bool InvokeScheduler::IsInvoking(const Behaviour* owner, const Call& call) const {
    for (const std::vector<Entry>* list : {&m_entries, &m_added}) {
        for (const Entry& e : *list) {
            if (Matches(e, owner, call)) {
                return true;
            }
        }
    }
    return false;
}

void InvokeScheduler::RunDue() {
    m_running = true;
    const Micros now = m_clock.frameTime();
    bool anyDone = false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        // With period 100, due 1000 and now 1250, the call runs for 1000, 1100 and 1200 and stays
        // due at 1300. The flag is read again each round, so a call that cancels itself stops at
        // once.
        while (!e.cancelled && e.due <= now) {
            if (e.period == 0) {
                e.cancelled = true;  // a single call is spent before it runs, so IsInvoking reads false inside
            } else {
                // Advancing before the call means that one that throws has still used up its turn.
                e.due += e.period;
            }
            try {
                e.call();
            } catch (const std::exception& error) {
                Debug::LogException(error);
            }
        }
        anyDone = anyDone || e.cancelled;
    }
    m_running = false;
    if (anyDone) {
        std::erase_if(m_entries, [](const Entry& e) { return e.cancelled; });
    }
    // Calls added during the walk first get their chance in the next RunDue, even with a delay of
    // 0.
    for (Entry& e : m_added) {
        if (!e.cancelled) {
            m_entries.push_back(std::move(e));
        }
    }
    m_added.clear();
}

}  // namespace engine
