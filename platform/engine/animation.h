// The clip-based animation player on an object: one state per clip (its time, speed, weight and
// wrap), playing one clip or cross-fading between clips in driven game time, and raising each
// clip's events through `eventFired` once per pass as its time runs over them. Headless: nothing
// moves but the states. A behaviour owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"

namespace engine {

class AnimationState {
public:
    AnimationState(std::string name, AnimationClipPtr clip, WrapMode wrapMode);

    const std::string& name() const { return m_name; }
    const AnimationClipPtr& clip() const { return m_clip; }
    float length() const { return m_clip->length(); }
    // Seconds since the state began, passes laid end to end (so a loop's time keeps growing).
    float time() const { return static_cast<float>(m_time); }
    void SetTime(float seconds);
    // Time over length: 1.5 is halfway through the second loop.
    float normalizedTime() const;
    void SetNormalizedTime(float value);
    // Negative plays backwards.
    float speed() const { return m_speed; }
    void SetSpeed(float speed);
    float weight() const { return m_weight; }
    void SetWeight(float weight);
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool value) { m_enabled = value; }
    // The clip's own mode unless the component or this state sets another.
    WrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

private:
    friend class Animation;

    std::string m_name;
    AnimationClipPtr m_clip;
    WrapMode m_wrapMode;
    double m_time = 0.0;
    float m_speed = 1.0f;
    float m_weight = 0.0f;
    bool m_enabled = false;
    bool m_fresh = false;         // the next step also fires events at the start time
    float m_targetWeight = 0.0f;  // of a running cross-fade
    float m_fadeSpeed = 0.0f;     // weight per second; 0 when no fade runs
};

class Animation final : public Behaviour {
public:
    static constexpr float kDefaultFadeLength = 0.3f;

    // Raised for each clip event as its state's time runs over it.
    Event<const AnimationEvent&> eventFired;

    const AnimationClipPtr& clip() const { return m_clip; }
    void SetClip(AnimationClipPtr clip);
    bool playAutomatically() const { return m_playAutomatically; }
    void SetPlayAutomatically(bool value) { m_playAutomatically = value; }
    WrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    // Adds a state for the clip under `name` (the clip's own name when empty); a name already
    // taken or a null clip is refused with an error line.
    void AddClip(const AnimationClipPtr& clip, std::string name = {});
    int GetClipCount() const { return static_cast<int>(m_states.size()); }
    // The state of that name, or null.
    AnimationState* operator[](std::string_view name);
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return m_states; }

    // Plays the default clip, or the named one, stopping the others at once; a state already
    // playing goes on from where it is. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Fades the named state in over `fadeLength` seconds and every other one out.
    bool CrossFade(std::string_view name, float fadeLength = kDefaultFadeLength);
    // Plays the named clip once every state playing or queued before it has finished (at once when
    // nothing plays). False when there is no such clip.
    bool PlayQueued(std::string_view name);
    std::size_t QueuedCount() const { return m_queue.size(); }
    // Stops and rewinds every state, or the named one; stopping every state empties the queue.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    AnimationState* Find(std::string_view name) const;
    void StartState(AnimationState& state);
    // False when an event's handler destroyed this component.
    bool Advance(AnimationState& state, float dt);

    AnimationClipPtr m_clip;
    std::vector<AnimationClipPtr> m_clips;
    bool m_playAutomatically = true;
    WrapMode m_wrapMode = WrapMode::Default;
    std::vector<std::unique_ptr<AnimationState>> m_states;
    std::vector<AnimationState*> m_queue;

    static const bool s_registered;
};

}  // namespace engine
