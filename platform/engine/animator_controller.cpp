/*
 * Turns a controller's named parts into the indexes an animator runs on. OnLoaded does the work,
 * and the constructor calls it too: it drops unusable names, resolves each transition and
 * condition to positions in the state and parameter lists, puts the transitions in order and picks
 * the default state. The indexes stay right only while those lists are unchanged, so an edit to
 * them has to be followed by another OnLoaded.
 */
#include "platform/engine/animator_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"

namespace engine {
namespace {

// Keeps the first item of each name and refuses the later ones. An empty name is refused too; in a
// transition's from, empty means any state.
template <class T>
void DropRepeatedNames(std::vector<T>& items, std::string_view what, const std::string& owner) {
    for (size_t i = 0; i < items.size();) {
        const bool repeated = std::any_of(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i),
                                          [&](const T& earlier) { return earlier.name == items[i].name; });
        if (!repeated && !items[i].name.empty()) {
            ++i;
            continue;
        }
        Debug::LogError(fmt::format("AnimatorController \"{0}\": {1} name \"{2}\" is refused", owner, what, items[i].name));
        // i stays put, because the next item has moved into this place.
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

AnimatorController::AnimatorController(std::vector<AnimatorControllerParameter> parameters,
                                       std::vector<AnimatorStateSettings> states,
                                       std::vector<AnimatorTransition> transitions, std::string defaultState)
    : m_parameters(std::move(parameters)),
      m_states(std::move(states)),
      m_transitions(std::move(transitions)),
      m_defaultState(std::move(defaultState)) {
    OnLoaded();
}

// Searches in list order and compares names exactly, case included.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < m_states.size(); ++i) {
        if (m_states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::OnLoaded() {
    // Names are settled before any index is looked up, as erasing a state or parameter shifts
    // those behind it.
    DropRepeatedNames(m_states, "state", name());
    DropRepeatedNames(m_parameters, "parameter", name());
    std::erase_if(m_transitions, [this](AnimatorTransition& transition) {
        // An empty from is allowed, but to must name a state.
        if ((!transition.from.empty() && FindState(transition.from) < 0) || FindState(transition.to) < 0) {
            Debug::LogError(fmt::format("AnimatorController \"{0}\": transition from \"{1}\" to \"{2}\" names an unknown state",
                                        name(), transition.from, transition.to));
            return true;
        }
        transition.fromState = transition.from.empty() ? -1 : FindState(transition.from);
        transition.toState = FindState(transition.to);
        // Only the condition is dropped, and its transition stays with the others. If none is left
        // and there is no exit time, the animator never takes it.
        std::erase_if(transition.conditions, [&](AnimatorCondition& condition) {
            condition.parameterIndex = FindParameter(condition.parameter);
            if (condition.parameterIndex >= 0) return false;
            Debug::LogError(fmt::format("AnimatorController \"{0}\": a condition names unknown parameter \"{1}\"", name(),
                                        condition.parameter));
            return true;
        });
        return false;
    });
    // Animators take the first transition that holds, so this order gives any-state transitions
    // precedence over those of the current state. Being stable, it keeps the given order within
    // each group.
    std::stable_partition(m_transitions.begin(), m_transitions.end(),
                          [](const AnimatorTransition& transition) { return transition.from.empty(); });
    // FindState gives -1 for an empty or unknown default name, and max turns that into 0, the
    // first state. A name found at index 2 stays 2.
    m_defaultIndex = m_states.empty() ? -1 : std::max(0, FindState(m_defaultState));
}

KR_RECORD(AnimatorControllerParameter, KR_FIELD(name), KR_FIELD(type), KR_FIELD(defaultFloat), KR_FIELD(defaultInt),
          KR_FIELD(defaultBool));
KR_RECORD(AnimatorStateSettings, KR_FIELD(name), KR_FIELD(clip), KR_FIELD(speed));
KR_RECORD(AnimatorCondition, KR_FIELD(mode), KR_FIELD(parameter), KR_FIELD(threshold));
KR_RECORD(AnimatorTransition, KR_FIELD(from), KR_FIELD(to), KR_FIELD(hasExitTime), KR_FIELD(exitTime),
          KR_FIELD(conditions));

// m_defaultIndex is not among the fields, since OnLoaded derives it from the defaultState name.
const bool AnimatorController::s_registered = ComponentRegistry::RegisterClass<AnimatorController, void>(
    ComponentRegistry::Kind::DataAsset, "AnimatorController",
    {MakeField("parameters", &AnimatorController::m_parameters), MakeField("states", &AnimatorController::m_states),
     MakeField("transitions", &AnimatorController::m_transitions),
     MakeField("defaultState", &AnimatorController::m_defaultState)});

}  // namespace engine
