// What a routine can wait for, written as `co_yield engine::WaitSeconds{2.0f}` and the like, and
// `YieldInstruction`, the one erased form the runtime (and hand-stepping wrappers) read back from
// `Routine::Current()`. A predicate is not copied: it lives in the routine's frame while the
// routine waits on it. Main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/frame_clock.h"

namespace engine {

class Routine;

// Resume in the next frame, after Update.
struct NextFrame {};
// Resume at the end of this frame, after LateUpdate.
struct EndOfFrame {};
// Resume after the next fixed step (and its physics).
struct FixedStep {};
// Resume in the first frame whose game time is at or past now plus `seconds` (scaled time; with
// timeScale 0 it waits until time moves again).
struct WaitSeconds {
    float seconds = 0.0f;
};
// Like WaitSeconds in real time, unaffected by timeScale.
struct WaitRealtime {
    float seconds = 0.0f;
};
// Resume once `predicate()` is true (checked when yielded, then once a frame after Update).
template <class F>
struct WaitUntil {
    F predicate;
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;
// Resume once `predicate()` is false.
template <class F>
struct WaitWhile {
    F predicate;
};
template <class F>
WaitWhile(F) -> WaitWhile<F>;

enum class YieldKind : uint8_t {
    None,        // nothing yielded yet, or the routine has ended
    NextFrame,
    EndOfFrame,
    FixedStep,
    Seconds,     // duration of game time
    Realtime,    // duration of real time
    Condition,   // done(target) says when; used for predicates, operations, tasks, routine ends
    Routine,     // run this routine to its end first
};

struct YieldInstruction {
    YieldKind kind = YieldKind::None;
    Micros duration = 0;
    const void* target = nullptr;
    bool (*done)(const void* target) = nullptr;
    Routine* routine = nullptr;

    bool IsSatisfied() const { return done == nullptr || done(target); }
};

}  // namespace engine
