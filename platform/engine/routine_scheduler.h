// Runs the started routines: steps each up to its next yield, keeps it in the wait list of what
// it waits for, and resumes it in the frame phase that list belongs to. Runs live in reused slots
// and the wait lists keep their capacity, so a steady frame allocates nothing. Owned by the
// Runtime; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/frame_clock.h"
#include "platform/engine/routine.h"

namespace engine {

class Behaviour;

// Names one started routine; stays valid (and reads as not running) after the routine ends.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no routine

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : m_clock(clock) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { StopEverything(); }

    // Takes the routine and runs it now up to its first yield. `owner` may be null (a routine of
    // the engine itself). The handle reads as not running if it ended at once.
    RoutineHandle Start(Routine routine, Behaviour* owner);
    // Ends the routine (a routine stopping itself ends at its next yield). Unknown handles are ignored.
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    int RunningCount() const { return m_running; }

    // The frame phases that resume waiting routines.
    void ResumeFrameWaits();
    void ResumeAfterFixedStep();
    void ResumeEndOfFrame();

private:
    struct Run {
        Routine root;
        Routine::Handle leaf;
        Behaviour* owner = nullptr;
        uint32_t generation = 0;
        uint32_t nextFree = 0;
        bool executing = false;
        bool stopRequested = false;
    };
    struct Wait {
        uint32_t slot;
        uint32_t generation;
        YieldKind kind;
        int frame;     // frame in which the routine yielded
        Micros due;    // for timed waits
        const void* target;
        bool (*done)(const void*);
    };

    void Resume(uint32_t slot);
    // Files the run's current instruction in a wait list; false when it needs no wait at all.
    bool Park(uint32_t slot, const YieldInstruction& instruction);
    void Finish(uint32_t slot);
    bool Stale(const Wait& wait) const { return m_runs[wait.slot].generation != wait.generation; }
    bool Ready(const Wait& wait) const;
    // Resumes every ready entry present when called; entries added meanwhile wait for the next pass.
    template <class IsReady>
    void Drain(std::vector<Wait>& list, IsReady isReady);

    const FrameClock& m_clock;
    std::vector<Run> m_runs{1};  // slot 0 is never used, so a zeroed handle names nothing
    uint32_t m_freeHead = 0;
    uint32_t m_nextGeneration = 1;
    int m_running = 0;
    std::vector<Wait> m_frameWaits;
    std::vector<Wait> m_fixedWaits;
    std::vector<Wait> m_endOfFrameWaits;
};

}  // namespace engine
