/*
 * Passes a behaviour's enabling, routines and delayed calls on to the Runtime, which does the
 * scheduling. New work is refused on a dying behaviour, while stopping and cancelling do nothing
 * once there is no Runtime.
 */
#include "platform/engine/behaviour.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/runtime.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (m_enabled == value) {
        return;
    }
    // Stored before the Runtime is told, so that it reconciles against the new value.
    m_enabled = value;
    if (!IsDestroyed()) {
        Runtime::Instance()->ReconcileBehaviour(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (IsDying() || !gameObject()->activeInHierarchy()) {
        Debug::LogError(fmt::format("Coroutine couldn't be started because the game object '{0}' is inactive!", name()));
        return {};
    }
    return Runtime::Instance()->routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (Runtime* runtime = Runtime::Instance()) {
        runtime->routines().Stop(handle);
    }
}

void Behaviour::StopAllRoutines() {
    if (Runtime* runtime = Runtime::Instance()) {
        runtime->routines().StopAll(this);
    }
}

void Behaviour::Invoke(Delegate<void()> call, float delay) {
    if (IsDying() || Runtime::Instance() == nullptr) {
        return;
    }
    // Must be set along with each Add: CancelInvoke and IsInvoking skip the queue while it is
    // false. The last argument of Add, 0 here, is the period of a call that does not repeat.
    m_hasInvokes = true;
    Runtime::Instance()->invokes().Add(this, std::move(call), ToMicros(delay), 0);
}

void Behaviour::InvokeRepeating(Delegate<void()> call, float delay, float period) {
    if (IsDying() || Runtime::Instance() == nullptr) {
        return;
    }
    const Micros every = ToMicros(period);
    // Tested after conversion, so a tiny period that becomes 0 microseconds is refused too instead
    // of passing for a single call.
    if (every <= 0) {
        Debug::LogError(fmt::format("InvokeRepeating on '{0}' needs a period above 0, not {1}", name(), period));
        return;
    }
    m_hasInvokes = true;
    Runtime::Instance()->invokes().Add(this, std::move(call), ToMicros(delay), every);
}

// An empty delegate stands for every call of this behaviour.
void Behaviour::CancelInvoke() { CancelInvoke(Delegate<void()>{}); }

void Behaviour::CancelInvoke(const Delegate<void()>& call) {
    if (m_hasInvokes && Runtime::Instance() != nullptr) {
        Runtime::Instance()->invokes().Cancel(this, call);
    }
}

bool Behaviour::IsInvoking() const { return IsInvoking(Delegate<void()>{}); }

bool Behaviour::IsInvoking(const Delegate<void()>& call) const {
    return m_hasInvokes && Runtime::Instance() != nullptr && Runtime::Instance()->invokes().IsInvoking(this, call);
}

}  // namespace engine
