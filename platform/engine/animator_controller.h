// The state machine an animator runs: its parameters (float, int, bool, trigger) with their
// defaults, its states (each playing a clip at a speed) and the transitions between them, each
// taken when its conditions hold (and, with an exit time, once the state has run that far).
// Loaded as a data asset ("AnimatorController", docs/scene_format.md) or made in code; shared by
// the animators that run it (std::shared_ptr). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation_clip.h"
#include "platform/engine/data_asset.h"

namespace engine {

enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

enum class AnimatorConditionMode : int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorStateSettings {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1.0f;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    int parameterIndex = -1;  // found when the controller loads; not stored
};

// From `from` (empty: from any state) to `to`.
struct AnimatorTransition {
    std::string from;
    std::string to;
    bool hasExitTime = false;
    // Normalised time of the source state from which the transition may be taken.
    float exitTime = 1.0f;
    std::vector<AnimatorCondition> conditions;
    int fromState = -1;  // found when the controller loads (-1: any state); not stored
    int toState = -1;
};

class AnimatorController final : public DataAsset {
public:
    AnimatorController() = default;
    AnimatorController(std::vector<AnimatorControllerParameter> parameters, std::vector<AnimatorStateSettings> states,
                       std::vector<AnimatorTransition> transitions, std::string defaultState = {});

    const std::vector<AnimatorControllerParameter>& parameters() const { return m_parameters; }
    const std::vector<AnimatorStateSettings>& states() const { return m_states; }
    // Any-state transitions first, then the others, each group in file order.
    const std::vector<AnimatorTransition>& transitions() const { return m_transitions; }
    // Index into states(); 0 when none is named. -1 for a controller without states.
    int defaultState() const { return m_defaultIndex; }
    // Index into states() or parameters(), -1 when there is none of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    // Transitions to unknown states and conditions on unknown parameters are dropped, a second
    // state or parameter of one name is dropped, each with one error line.
    void OnLoaded() override;

private:
    std::vector<AnimatorControllerParameter> m_parameters;
    std::vector<AnimatorStateSettings> m_states;
    std::vector<AnimatorTransition> m_transitions;
    std::string m_defaultState;
    int m_defaultIndex = -1;

    static const bool s_registered;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace engine
