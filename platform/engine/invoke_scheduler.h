// Delayed and repeating calls of behaviours (`Invoke`, `InvokeRepeating`), run once a frame after
// Update in game time. A call is named by its delegate, so CancelInvoke and IsInvoking find it by
// object and member. Calls outlive disabling and deactivation and end with their behaviour.
// Owned by the Runtime; main thread only.
#pragma once

#include <vector>

#include "platform/engine/delegate.h"
#include "platform/engine/frame_clock.h"

namespace engine {

class Behaviour;

class InvokeScheduler {
public:
    using Call = Delegate<void()>;

    explicit InvokeScheduler(const FrameClock& clock) : m_clock(clock) {}
    InvokeScheduler(const InvokeScheduler&) = delete;
    InvokeScheduler& operator=(const InvokeScheduler&) = delete;

    // `period` 0 calls once.
    void Add(Behaviour* owner, Call call, Micros delay, Micros period);
    // With an empty call: every call of the owner.
    void Cancel(const Behaviour* owner, const Call& call);
    bool IsInvoking(const Behaviour* owner, const Call& call) const;

    // Runs the calls that are due. A repeating call that fell behind runs once for each period
    // that passed, so counts match the game time gone by.
    void RunDue();

private:
    struct Entry {
        Behaviour* owner;
        Call call;
        Micros due;
        Micros period;
        bool cancelled;
    };

    static bool Matches(const Entry& e, const Behaviour* owner, const Call& call) {
        return !e.cancelled && e.owner == owner && (!call || e.call == call);
    }

    const FrameClock& m_clock;
    std::vector<Entry> m_entries;
    // Calls added while RunDue walks m_entries; they join it afterwards.
    std::vector<Entry> m_added;
    bool m_running = false;
};

}  // namespace engine
