// The state-machine animator on an object: it runs its controller's states in driven game time,
// holds the parameter values that scripts set (float, int, bool, trigger), takes the first
// transition whose conditions hold after each step (a trigger is used up by the transition that
// reads it), and raises the playing clip's events through `eventFired` once per pass. Headless:
// nothing moves but the state and its time. Transitions switch at once (no blending). One layer.
// A behaviour owned by its GameObject; main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/animator_controller.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"

namespace engine {

struct AnimatorStateInfo {
    std::string_view name;  // valid while the controller lives
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 0.0f;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator final : public Behaviour {
public:
    Event<const AnimationEvent&> eventFired;

    const AnimatorControllerPtr& runtimeAnimatorController() const { return m_controller; }
    // Starts over in the controller's default state with its default parameter values.
    void SetRuntimeAnimatorController(AnimatorControllerPtr controller);
    float speed() const { return m_speed; }
    void SetSpeed(float speed);

    // A name the controller lacks, or of another type, is a warning and changes nothing
    // (reads give 0 or false).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Jumps to the state at a normalised time; an unknown state is a warning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // Only layer 0 exists; another is an error line and an empty answer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Advances by `deltaTime` seconds now, as a frame would.
    void Update(float deltaTime);

    void Awake() override;
    void Update() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    // The index of the parameter in the values, or -1 with a warning.
    int Find(std::string_view name, AnimatorControllerParameterType type) const;
    void Reset();
    void Enter(int state, float normalizedTime);
    float StateLength() const;
    bool Holds(const AnimatorTransition& transition) const;
    void TakeTransition();

    AnimatorControllerPtr m_controller;
    float m_speed = 1.0f;
    std::vector<Value> m_values;
    int m_state = -1;
    double m_time = 0.0;
    bool m_fresh = false;

    static const bool s_registered;
};

}  // namespace engine
