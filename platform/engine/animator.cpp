/*
 * Runs one controller state at a time. Reset copies the parameter defaults into m_values and
 * enters the default state; each Update then advances m_time, raises the clip events passed on the
 * way and takes at most one transition, which starts the next state through Enter. m_values runs
 * parallel to the controller's parameters, so one index serves both lists, and a change of
 * controller has to go through Reset. Event handlers may call back into the animator or destroy
 * it, which shapes the order of steps in Update.
 */
#include "platform/engine/animator.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/ref.h"
#include "platform/engine/time.h"

namespace engine {

void Animator::SetRuntimeAnimatorController(AnimatorControllerPtr controller) {
    m_controller = std::move(controller);
    Reset();
}

void Animator::SetSpeed(float speed) {
    // A NaN speed would turn m_time into NaN at the next step, and adding to it could never bring
    // it back. Negative speeds are accepted and run the state backwards.
    if (std::isnan(speed)) {
        Debug::LogError("Animator speed cannot be NaN");
        return;
    }
    m_speed = speed;
}

int Animator::Find(std::string_view name, AnimatorControllerParameterType type) const {
    const int index = m_controller != nullptr ? m_controller->FindParameter(name) : -1;
    // A parameter of another type counts as missing, so GetBool can't read a trigger although both
    // are kept in the b field.
    if (index < 0 || m_controller->parameters()[static_cast<size_t>(index)].type != type) {
        Debug::LogWarning(fmt::format("Parameter '{0}' does not exist.", name));
        return -1;
    }
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Find(name, AnimatorControllerParameterType::Float); i >= 0) m_values[static_cast<size_t>(i)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Find(name, AnimatorControllerParameterType::Float);
    return i >= 0 ? m_values[static_cast<size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Find(name, AnimatorControllerParameterType::Int); i >= 0) m_values[static_cast<size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Find(name, AnimatorControllerParameterType::Int);
    return i >= 0 ? m_values[static_cast<size_t>(i)].i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Find(name, AnimatorControllerParameterType::Bool); i >= 0) m_values[static_cast<size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Find(name, AnimatorControllerParameterType::Bool);
    return i >= 0 && m_values[static_cast<size_t>(i)].b;
}
void Animator::SetTrigger(std::string_view name) {
    // The flag stays up across steps until a transition with this trigger among its conditions is
    // taken, or until ResetTrigger or Reset clears it.
    if (const int i = Find(name, AnimatorControllerParameterType::Trigger); i >= 0) m_values[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Find(name, AnimatorControllerParameterType::Trigger); i >= 0) m_values[static_cast<size_t>(i)].b = false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    (void)layer;  // one layer
    const int state = m_controller != nullptr ? m_controller->FindState(stateName) : -1;
    if (state < 0) {
        Debug::LogWarning(fmt::format("Animator.Play: State \"{0}\" could not be found", stateName));
        return;
    }
    // Playing the current state again restarts it, and parameter values are kept. The time is a
    // multiple of the state's length: 1.5 on a 2 second clip starts at 3 seconds.
    Enter(state, std::isnan(normalizedTime) ? 0.0f : normalizedTime);
}

// Needs a controller and a current state. The result is above zero, as callers divide by it.
float Animator::StateLength() const {
    // A state without a clip (or with an empty one) lasts a second, as the engine reports it.
    const AnimationClipPtr& clip = m_controller->states()[static_cast<size_t>(m_state)].clip;
    return clip != nullptr && clip->length() > 0.0f ? clip->length() : 1.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) {
        Debug::LogError(fmt::format("Animator on \"{0}\" has no layer {1}", gameObject()->name(), layer));
        return {};
    }
    if (m_state < 0) return {};
    const AnimatorStateSettings& state = m_controller->states()[static_cast<size_t>(m_state)];
    AnimatorStateInfo info;
    info.name = state.name;
    info.length = StateLength();
    // Not wrapped or clamped: 3 seconds into a 2 second clip reads 1.5, whether or not the clip
    // repeats.
    info.normalizedTime = static_cast<float>(m_time / info.length);
    info.speed = state.speed;
    info.loop = state.clip != nullptr && AnimationClip::Repeats(state.clip->wrapMode());
    return info;
}

void Animator::Reset() {
    m_values.clear();
    // Stays -1 when there is no controller or it has no states; Update then does nothing.
    m_state = -1;
    if (m_controller == nullptr) return;
    for (const AnimatorControllerParameter& parameter : m_controller->parameters()) {
        m_values.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    }
    if (m_controller->defaultState() >= 0) Enter(m_controller->defaultState(), 0.0f);
}

void Animator::Enter(int state, float normalizedTime) {
    // Set before the time is worked out, because StateLength reads m_state.
    m_state = state;
    m_time = static_cast<double>(normalizedTime) * StateLength();
    // Makes the next Update include an event lying exactly at the start time, which the half-open
    // range would otherwise leave out.
    m_fresh = true;
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    // A transition from any state is passed over when its target is already playing; otherwise it
    // would restart that state on every step while its conditions hold.
    if (transition.fromState >= 0 ? transition.fromState != m_state : transition.toState == m_state) return false;
    // With exit time 0.75 and a 2 second clip, the transition is held back until m_time reaches
    // 1.5.
    if (transition.hasExitTime && m_time / StateLength() < transition.exitTime) return false;
    // With neither an exit time nor conditions there is nothing to wait for, and such a transition
    // is never taken. An exit time alone is enough.
    if (!transition.hasExitTime && transition.conditions.empty()) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        const Value& value = m_values[static_cast<size_t>(condition.parameterIndex)];
        const auto type = m_controller->parameters()[static_cast<size_t>(condition.parameterIndex)].type;
        const float number = type == AnimatorControllerParameterType::Float ? value.f : static_cast<float>(value.i);
        bool met = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: met = value.b; break;
            case AnimatorConditionMode::IfNot: met = !value.b; break;
            case AnimatorConditionMode::Greater: met = number > condition.threshold; break;
            case AnimatorConditionMode::Less: met = number < condition.threshold; break;
            case AnimatorConditionMode::Equals: met = number == condition.threshold; break;
            case AnimatorConditionMode::NotEqual: met = number != condition.threshold; break;
        }
        if (!met) return false;
    }
    return true;
}

void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : m_controller->transitions()) {
        // Triggers are cleared only once the whole transition holds, so one that fails on another
        // condition leaves its trigger set for later. The first match in the controller's order
        // wins, and any-state transitions come first there.
        if (!Holds(transition)) continue;
        for (const AnimatorCondition& condition : transition.conditions) {
            const auto type = m_controller->parameters()[static_cast<size_t>(condition.parameterIndex)].type;
            if (type == AnimatorControllerParameterType::Trigger) m_values[static_cast<size_t>(condition.parameterIndex)].b = false;
        }
        Enter(transition.toState, 0.0f);
        return;
    }
}

void Animator::Update(float deltaTime) {
    if (m_state < 0 || std::isnan(deltaTime)) return;
    // The local copy also keeps the state and its clip alive while the events are raised.
    const AnimatorControllerPtr controller = m_controller;  // a handler may swap it
    const AnimatorStateSettings& state = controller->states()[static_cast<size_t>(m_state)];
    const double from = m_time;
    m_time += static_cast<double>(deltaTime) * m_speed * state.speed;
    // Cleared before any handler runs, so that a Play made by a handler can set it again for the
    // next step.
    const bool fresh = std::exchange(m_fresh, false);
    if (state.clip != nullptr) {
        // Default and ClampForever are treated as Once here: events fire in the first pass only,
        // while m_time runs on.
        const WrapMode mode = AnimationClip::Repeats(state.clip->wrapMode()) ? state.clip->wrapMode() : WrapMode::Once;
        bool destroyed = false;
        // The range is passed by value, so a handler that calls Play doesn't cut it short; the
        // remaining events of this step still come from the old clip.
        state.clip->ForEachEventBetween(from, m_time, fresh, mode, [&](const AnimationEvent& event) {
            if (destroyed) return;
            // Only a frame with an event pays for the guard: a handler may destroy this object.
            const Ref<Animator> alive(this);
            eventFired(event);
            // The flag is a local, so it can still be read once the animator is gone; the later
            // events and the rest of Update are then skipped.
            destroyed = !alive;
        });
        if (destroyed) return;
    }
    // After a handler swaps the controller, Reset has already entered a new state, and its
    // transitions wait for the next step.
    if (m_controller == controller && m_state >= 0) TakeTransition();
}

void Animator::Update() { Update(Time::deltaTime()); }

// Loading can fill m_controller through its registered field, without
// SetRuntimeAnimatorController, so the values and the first state are set up here.
void Animator::Awake() { Reset(); }

const bool Animator::s_registered = ComponentRegistry::RegisterClass<Animator, void>(
    ComponentRegistry::Kind::Component, "Animator",
    {MakeField("runtimeAnimatorController", &Animator::m_controller), MakeField("speed", &Animator::m_speed)});

}  // namespace engine
