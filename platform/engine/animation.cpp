/*
 * Moves each enabled state forward by the frame time: first its fade, then its clock, then the
 * events it passed. `Play` sets weights at once, while `CrossFade` sets targets that later updates
 * approach. A queued clip starts when no state is enabled any more. `Awake` builds states from the
 * clip fields so that they can be found by name. Event handlers run in the middle of an update and
 * may add clips, restart states or destroy the component, which is why the order of steps in
 * `Advance` matters.
 */
#include "platform/engine/animation.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/ref.h"
#include "platform/engine/time.h"

namespace engine {

AnimationState::AnimationState(std::string name, AnimationClipPtr clip, WrapMode wrapMode)
    : m_name(std::move(name)), m_clip(std::move(clip)), m_wrapMode(wrapMode) {}

void AnimationState::SetTime(float seconds) {
    if (std::isnan(seconds)) {
        Debug::LogError(fmt::format("AnimationState \"{0}\": time cannot be NaN", m_name));
        return;
    }
    m_time = seconds;
    m_fresh = true;
}

float AnimationState::normalizedTime() const {
    // A clip of zero length gives 0 instead of dividing by zero.
    return length() > 0.0f ? static_cast<float>(m_time / length()) : 0.0f;
}

void AnimationState::SetNormalizedTime(float value) { SetTime(value * length()); }

void AnimationState::SetSpeed(float speed) {
    if (std::isnan(speed)) {
        Debug::LogError(fmt::format("AnimationState \"{0}\": speed cannot be NaN", m_name));
        return;
    }
    m_speed = speed;
}

void AnimationState::SetWeight(float weight) {
    if (std::isnan(weight)) {
        Debug::LogError(fmt::format("AnimationState \"{0}\": weight cannot be NaN", m_name));
        return;
    }
    m_weight = std::max(0.0f, weight);
    // Cancels a running fade, which would otherwise pull the weight back towards its target on the
    // next update.
    m_fadeSpeed = 0.0f;
}

void Animation::SetClip(AnimationClipPtr clip) {
    m_clip = std::move(clip);
    if (m_clip != nullptr && Find(m_clip->name()) == nullptr) AddClip(m_clip);
}

void Animation::AddClip(const AnimationClipPtr& clip, std::string name) {
    if (clip == nullptr) {
        Debug::LogError("Animation.AddClip was called without a clip");
        return;
    }
    if (name.empty()) name = clip->name();
    if (Find(name) != nullptr) {
        Debug::LogError(fmt::format("Animation on \"{0}\" already has a clip named \"{1}\"", gameObject()->name(), name));
        return;
    }
    // The wrap mode is copied now, so setting the component's mode later leaves this state as it
    // is. Each state has its own allocation, so pointers in the queue and references held during
    // an update survive growth of the vector.
    m_states.push_back(std::make_unique<AnimationState>(std::move(name), clip, m_wrapMode));
}

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& state : m_states) {
        if (state->name() == name) return state.get();
    }
    return nullptr;
}

AnimationState* Animation::operator[](std::string_view name) { return Find(name); }

void Animation::StartState(AnimationState& state) {
    if (state.m_enabled) return;
    state.m_enabled = true;
    // Backwards play begins at the end: at speed -1 a 2-second clip starts at 2 and runs down to
    // 0.
    state.m_time = state.m_speed < 0.0f ? state.length() : 0.0;
    state.m_fresh = true;
}

bool Animation::Play() { return m_clip != nullptr && Play(m_clip->name()); }

// The queue is left alone, so clips already queued still follow once this one ends.
bool Animation::Play(std::string_view name) {
    AnimationState* target = Find(name);
    if (target == nullptr) return false;
    for (const auto& state : m_states) {
        if (state.get() != target) {
            state->m_enabled = false;
            state->m_time = 0.0;
            state->m_weight = 0.0f;
        }
    }
    StartState(*target);
    target->m_weight = 1.0f;
    target->m_fadeSpeed = 0.0f;
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = Find(name);
    if (target == nullptr) return false;
    // Written as a negation so that NaN also takes this path, along with zero and negative
    // lengths; the division below then has a positive divisor.
    if (!(fadeLength > 0.0f)) return Play(name);
    for (const auto& state : m_states) {
        if (!state->m_enabled) continue;
        state->m_targetWeight = state.get() == target ? 1.0f : 0.0f;
        state->m_fadeSpeed = 1.0f / fadeLength;
    }
    // A target already playing keeps its time and weight. The rate is that of a full fade, so with
    // a length of 0.5 it is 2 per second, and a target at weight 0.4 arrives after 0.3 seconds.
    if (!target->m_enabled) {
        StartState(*target);
        target->m_weight = 0.0f;
    }
    target->m_targetWeight = 1.0f;
    target->m_fadeSpeed = 1.0f / fadeLength;
    return true;
}

bool Animation::PlayQueued(std::string_view name) {
    AnimationState* state = Find(name);
    if (state == nullptr) return false;
    // With clips still waiting, a new one joins the end even if nothing plays at this moment,
    // which keeps the order of requests.
    if (m_queue.empty() && !isPlaying()) return Play(name);
    m_queue.push_back(state);
    return true;
}

void Animation::Stop() {
    // Without this the next `Update` would find nothing playing and start the first queued clip.
    m_queue.clear();
    for (const auto& state : m_states) Stop(state->name());
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = Find(name)) {
        state->m_enabled = false;
        state->m_time = 0.0;
        state->m_weight = 0.0f;
        state->m_fadeSpeed = 0.0f;
    }
}

void Animation::Rewind() {
    // Enabled states keep playing, from 0 whatever their direction, and events at 0 can fire again
    // because `SetTime` marks the state fresh.
    for (const auto& state : m_states) state->SetTime(0.0f);
}

bool Animation::isPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& state) { return state->m_enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = Find(name);
    return state != nullptr && state->m_enabled;
}

bool Animation::Advance(AnimationState& state, float dt) {
    if (state.m_fadeSpeed > 0.0f) {
        const float step = state.m_fadeSpeed * dt;
        const float gap = state.m_targetWeight - state.m_weight;
        // A hair of slack, so that a fade of whole frames lands on its target.
        state.m_weight = std::fabs(gap) <= step + 1e-5f ? state.m_targetWeight : state.m_weight + std::copysign(step, gap);
        if (state.m_weight == state.m_targetWeight) {
            state.m_fadeSpeed = 0.0f;
            // A state faded out to 0 ends before its clock moves, so it raises no events in this
            // step.
            if (state.m_targetWeight == 0.0f) {
                state.m_enabled = false;
                state.m_time = 0.0;
                return true;
            }
        }
    }
    WrapMode mode = state.m_wrapMode != WrapMode::Default ? state.m_wrapMode : state.m_clip->wrapMode();
    if (mode == WrapMode::Default) mode = WrapMode::Once;
    const double from = state.m_time;
    double to = from + static_cast<double>(dt) * state.m_speed;
    const double length = state.length();
    bool ended = false;
    // A step from 1.9 to 2.1 in a 2-second clip is cut to 2 and ends it. The last test spares a
    // state whose time did not move: one just started at 0 with a zero frame time is already at a
    // boundary but has not finished.
    if (!AnimationClip::Repeats(mode) && (to >= length || to <= 0.0) && to != from) {
        to = std::clamp(to, 0.0, length);
        // `ClampForever` holds its last position and stays enabled, so it still counts as playing.
        ended = mode != WrapMode::ClampForever;
    }
    // The time is stored and the fresh mark cleared before handlers run, so a handler's own
    // `SetTime` or restart is not overwritten and can be noticed below.
    state.m_time = to;
    const bool fresh = std::exchange(state.m_fresh, false);
    bool destroyed = false;
    state.m_clip->ForEachEventBetween(from, to, fresh, mode, [&](const AnimationEvent& event) {
        if (destroyed) return;
        // Only a frame with an event pays for the guard: a handler may destroy this object.
        const Ref<Animation> alive(this);
        eventFired(event);
        destroyed = !alive;
    });
    if (destroyed) return false;
    // A handler may have stopped or restarted the state; only a state left as it was ends here.
    if (ended && state.m_enabled && state.m_time == to && !state.m_fresh) {
        state.m_enabled = false;
        state.m_time = 0.0;
        state.m_weight = 0.0f;
    }
    return true;
}

void Animation::Update() {
    const float dt = Time::deltaTime();
    // By index: a handler may add clips.
    for (size_t i = 0; i < m_states.size(); ++i) {
        // After a handler has destroyed the component no member may be touched, so the queue is
        // skipped too.
        if (m_states[i]->m_enabled && !Advance(*m_states[i], dt)) return;
    }
    // Looked at after all states have moved, so the next clip is started in the frame the last one
    // ends, but its time first moves in the following update. A looping clip holds the queue until
    // it is stopped or faded out.
    if (!m_queue.empty() && !isPlaying()) {
        AnimationState* next = m_queue.front();
        m_queue.erase(m_queue.begin());
        Play(next->name());
    }
}

void Animation::Awake() {
    // The default clip goes first and so keeps its name if a listed clip shares it. Checking the
    // name here passes over duplicates without the error line of `AddClip`.
    if (m_clip != nullptr && Find(m_clip->name()) == nullptr) AddClip(m_clip);
    for (const AnimationClipPtr& clip : m_clips) {
        if (clip != nullptr && Find(clip->name()) == nullptr) AddClip(clip);
    }
}

void Animation::OnEnable() {
    if (m_playAutomatically) Play();
}

// States and the queue are not registered as fields, since `Awake` builds the states from the
// clips listed here.
const bool Animation::s_registered = ComponentRegistry::RegisterClass<Animation, void>(
    ComponentRegistry::Kind::Component, "Animation",
    {MakeField("clip", &Animation::m_clip), MakeField("clips", &Animation::m_clips),
     MakeField("playAutomatically", &Animation::m_playAutomatically), MakeField("wrapMode", &Animation::m_wrapMode)});

}  // namespace engine
