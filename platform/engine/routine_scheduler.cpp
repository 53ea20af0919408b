/*
 * Runs routines in numbered slots and parks them between steps in three wait lists: frame, fixed
 * step and end of frame. Start fills a slot and calls Resume at once; Resume steps the innermost
 * routine until Park files a wait or Finish ends the run. The public resume methods drain their
 * list and feed ready waits back into Resume. Slots are reused, so handles and waits carry the
 * generation of their run. A step can start or stop other routines, so m_runs may grow during it.
 */
#include "platform/engine/routine_scheduler.h"

#include <exception>

#include "platform/engine/behaviour.h"
#include "platform/engine/debug.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    if (!routine || routine.IsDone()) {
        return {};
    }
    // Slot 0 is never handed out from the free list: a head of 0 means the list is empty, and the
    // loops over m_runs begin at 1.
    uint32_t slot = m_freeHead;
    if (slot != 0) {
        m_freeHead = m_runs[slot].nextFree;
    } else {
        slot = static_cast<uint32_t>(m_runs.size());
        m_runs.emplace_back();
    }
    Run& run = m_runs[slot];
    // Must be read before the move below, which leaves `routine` without a handle.
    run.leaf = routine.handle();
    run.root = std::move(routine);
    run.owner = owner;
    run.generation = m_nextGeneration++;
    // Generation 0 marks a free slot, so the counter skips it when it wraps.
    if (m_nextGeneration == 0) {
        m_nextGeneration = 1;
    }
    run.executing = false;
    run.stopRequested = false;
    ++m_running;
    if (owner != nullptr) {
        ++owner->m_routineCount;
    }
    // Built before Resume, because the first step may end the run and free the slot, or grow
    // m_runs and leave `run` dangling. The caller may thus get a handle that is already no longer
    // running.
    const RoutineHandle handle{slot, run.generation};
    Resume(slot);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.generation != 0 && handle.slot < m_runs.size() && m_runs[handle.slot].generation == handle.generation &&
           !m_runs[handle.slot].stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) {
        return;
    }
    if (m_runs[handle.slot].executing) {
        m_runs[handle.slot].stopRequested = true;  // its frame is on the stack: end it at the yield
        return;
    }
    Finish(handle.slot);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    if (owner == nullptr || owner->m_routineCount == 0) {
        return;
    }
    // The count lets the scan end early. A run that is executing keeps its count until it yields,
    // so the slot bound is needed too.
    for (uint32_t slot = 1; slot < m_runs.size() && owner->m_routineCount > 0; ++slot) {
        if (m_runs[slot].generation != 0 && m_runs[slot].owner == owner) {
            Stop(RoutineHandle{slot, m_runs[slot].generation});
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (uint32_t slot = 1; slot < m_runs.size(); ++slot) {
        if (m_runs[slot].generation != 0) {
            Stop(RoutineHandle{slot, m_runs[slot].generation});
        }
    }
}

// The local `root` is destroyed on return, when the slot is already on the free list and the
// counts are down, so a destructor that calls in sees a finished run.
void RoutineScheduler::Finish(uint32_t slot) {
    // Unlink first: destroying the frames runs destructors that may call back into us.
    Routine root = std::move(m_runs[slot].root);
    Behaviour* owner = m_runs[slot].owner;
    Run& run = m_runs[slot];
    run.leaf = {};
    run.owner = nullptr;
    run.generation = 0;
    run.executing = false;
    run.stopRequested = false;
    run.nextFree = m_freeHead;
    m_freeHead = slot;
    --m_running;
    if (owner != nullptr) {
        --owner->m_routineCount;
    }
}

void RoutineScheduler::Resume(uint32_t slot) {
    m_runs[slot].executing = true;
    for (;;) {
        const Routine::Handle leaf = m_runs[slot].leaf;
        bool alive = false;
        try {
            alive = Routine::Step(leaf);
        } catch (const std::exception& error) {
            Debug::LogException(error);
            // An exception ends the whole run: it is not rethrown into the routines that were
            // waiting for this leaf.
            Finish(slot);
            return;
        } catch (...) {
            Debug::LogError("A routine ended with an unknown exception");
            Finish(slot);
            return;
        }
        // m_runs may have grown while the routine ran: index again from here on.
        if (m_runs[slot].stopRequested) {
            Finish(slot);
            return;
        }
        // A nested routine that ends hands control to its parent, which is stepped in this same
        // call without waiting a frame. Without a parent, the root itself has ended.
        if (!alive) {
            const Routine::Handle parent = leaf.promise().parent;
            if (!parent) {
                Finish(slot);
                return;
            }
            leaf.promise().parent = {};
            m_runs[slot].leaf = parent;
            continue;
        }
        // Refers into the coroutine frame, not into m_runs, so growth of m_runs does not move it.
        const YieldInstruction& instruction = leaf.promise().current;
        if (instruction.kind == YieldKind::Routine) {
            const Routine::Handle child = instruction.routine != nullptr ? instruction.routine->handle() : Routine::Handle{};
            // An empty or finished child is skipped, and the parent steps on at once.
            if (child && !child.done()) {
                child.promise().parent = leaf;
                m_runs[slot].leaf = child;
            }
            continue;
        }
        if (Park(slot, instruction)) {
            break;
        }
    }
    m_runs[slot].executing = false;
}

// Files the wait in the list for its kind. False means the condition already holds, and Resume
// steps on without suspending.
bool RoutineScheduler::Park(uint32_t slot, const YieldInstruction& instruction) {
    Wait wait{slot, m_runs[slot].generation, instruction.kind, m_clock.frameCount(), 0, instruction.target, instruction.done};
    switch (instruction.kind) {
        case YieldKind::None:
        case YieldKind::Routine:
            // An empty instruction (a wrapper re-yielding an ended routine) waits a frame.
            wait.kind = YieldKind::NextFrame;
            m_frameWaits.push_back(wait);
            return true;
        case YieldKind::NextFrame:
            m_frameWaits.push_back(wait);
            return true;
        case YieldKind::Seconds:
            wait.due = m_clock.frameTime() + instruction.duration;
            m_frameWaits.push_back(wait);
            return true;
        case YieldKind::Realtime:
            wait.due = m_clock.realtimeSinceStartup() + instruction.duration;
            m_frameWaits.push_back(wait);
            return true;
        case YieldKind::Condition:
            if (instruction.IsSatisfied()) {
                return false;
            }
            m_frameWaits.push_back(wait);
            return true;
        case YieldKind::FixedStep:
            m_fixedWaits.push_back(wait);
            return true;
        case YieldKind::EndOfFrame:
            m_endOfFrameWaits.push_back(wait);
            return true;
    }
    return true;
}

bool RoutineScheduler::Ready(const Wait& wait) const {
    switch (wait.kind) {
        case YieldKind::NextFrame:
            // A routine parked in frame 10 is not ready before frame 11, even if the list is
            // drained again in frame 10. The timed kinds check this too, so a wait of 0 seconds
            // still takes a frame.
            return m_clock.frameCount() > wait.frame;
        case YieldKind::Seconds:
            return m_clock.frameCount() > wait.frame && m_clock.frameTime() >= wait.due;
        case YieldKind::Realtime:
            return m_clock.frameCount() > wait.frame && m_clock.realtimeSinceStartup() >= wait.due;
        case YieldKind::Condition:
            return wait.done == nullptr || wait.done(wait.target);
        default:
            return true;
    }
}

template <class IsReady>
void RoutineScheduler::Drain(std::vector<Wait>& list, IsReady isReady) {
    // Fixed up front, so a routine that waits again during this pass is not looked at until the
    // next one.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // A copy, because Resume can push to this list and move its storage.
        const Wait wait = list[i];
        if (Stale(wait)) {
            continue;
        }
        if (!isReady(wait)) {
            // `kept` never passes `i`, so this overwrites only entries already handled.
            list[kept++] = wait;
            continue;
        }
        Resume(wait.slot);
    }
    // Entries added by the routines resumed above follow the kept ones.
    const size_t added = list.size() - count;
    // With A, B and C listed, if only A is ready and waits again, the list is B, C, C, A with kept
    // 2 and added 1; the move and resize leave B, C, A.
    for (size_t i = 0; i < added; ++i) {
        list[kept + i] = list[count + i];
    }
    list.resize(kept + added);
}

void RoutineScheduler::ResumeFrameWaits() {
    Drain(m_frameWaits, [this](const Wait& wait) { return Ready(wait); });
}

void RoutineScheduler::ResumeAfterFixedStep() {
    // No frame check is needed: every wait listed when the pass begins is due, and later ones fall
    // to the next pass.
    Drain(m_fixedWaits, [](const Wait&) { return true; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    Drain(m_endOfFrameWaits, [](const Wait&) { return true; });
}

}  // namespace engine
