/*
 * Answers each time query from the running Runtime's FrameClock, looked up anew on each call.
 * Without a Runtime most values read 0, but timeScale reads 1 and fixedDeltaTime the clock's
 * default step, and the setters do nothing.
 */
#include "platform/engine/time.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/runtime.h"

namespace engine {

namespace {
const FrameClock* Clock() { return Runtime::Instance() != nullptr ? &Runtime::Instance()->clock() : nullptr; }

// Takes a pointer to the clock's getter, so the null check and the conversion from Micros to
// seconds stand in one place for the plain readings.
float Read(Micros (FrameClock::*field)() const) {
    const FrameClock* clock = Clock();
    return clock != nullptr ? ToSeconds((clock->*field)()) : 0.0f;
}
}  // namespace

float Time::time() { return Read(&FrameClock::time); }
float Time::deltaTime() { return Read(&FrameClock::deltaTime); }
float Time::unscaledTime() { return Read(&FrameClock::unscaledTime); }
float Time::unscaledDeltaTime() { return Read(&FrameClock::unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return Read(&FrameClock::realtimeSinceStartup); }
float Time::timeSinceLevelLoad() { return Read(&FrameClock::timeSinceLevelLoad); }
float Time::fixedTime() { return Read(&FrameClock::fixedTime); }
// Does not use Read, whose fallback of 0 would be no usable step length.
float Time::fixedDeltaTime() {
    const FrameClock* clock = Clock();
    return clock != nullptr ? ToSeconds(clock->fixedDeltaTime()) : FrameClock::kDefaultFixedDeltaTime;
}
float Time::smoothDeltaTime() { return Clock() != nullptr ? Clock()->smoothDeltaTime() : 0.0f; }
int Time::frameCount() { return Clock() != nullptr ? Clock()->frameCount() : 0; }
float Time::timeScale() { return Clock() != nullptr ? Clock()->timeScale() : 1.0f; }

void Time::SetTimeScale(float scale) {
    if (Runtime::Instance() == nullptr) {
        return;
    }
    // The clock itself judges the value and returns false to refuse it; this side only turns the
    // refusal into a log line.
    if (!Runtime::Instance()->clock().SetTimeScale(scale)) {
        Debug::LogError(fmt::format("Time.timeScale must be 0 or more, not {0}", scale));
    }
}

void Time::SetFixedDeltaTime(float seconds) {
    if (Runtime::Instance() == nullptr) {
        return;
    }
    if (!Runtime::Instance()->clock().SetFixedDeltaTime(seconds)) {
        Debug::LogError(fmt::format("Time.fixedDeltaTime must be at least 0.001, not {0}", seconds));
    }
}

}  // namespace engine
