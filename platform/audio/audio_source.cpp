/*
 * Simulates playback with timers and gain arithmetic and produces no sound itself. The play calls
 * only set up state; Update then moves the delay, the clip position and the one-shots forward and
 * decides when each ends. A negative m_delay means that no delayed start is waiting, so m_delay
 * and m_playing together tell whether the clip is idle, waiting or running. audibleVolume reads
 * that same state and combines it with the mixer groups and the listener. Disabling the component
 * resets it all through Stop.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/audio/audio_listener.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace audio {
namespace {

// NaN keeps the old value with an error line; anything else is clamped into [min, max].
void SetClamped(float& field, float value, float min, float max, const char* what) {
    // Comparisons with NaN are false, so std::clamp would pass it straight into the field.
    if (std::isnan(value)) {
        engine::Debug::LogError(fmt::format("AudioSource {0} cannot be NaN", what));
        return;
    }
    field = std::clamp(value, min, max);
}

}  // namespace

AudioSource* AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, engine::Vector3 position, float volume) {
    if (clip == nullptr) {
        engine::Debug::LogError("PlayClipAtPoint was called without a clip");
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Create("One shot audio");
    object->transform()->SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetSpatialBlend(1.0f);
    source->SetVolume(volume);
    // Update acts on this flag: the first unpaused frame that finds nothing playing destroys the
    // whole object, not just the source.
    source->m_destroyWhenDone = true;
    source->Play();
    return source;
}

// NaN turns into silence without an error line, unlike the setters that go through SetClamped.
void AudioSource::SetVolume(float volume) { m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { SetClamped(m_pitch, pitch, -3.0f, 3.0f, "pitch"); }
void AudioSource::SetSpatialBlend(float blend) { SetClamped(m_spatialBlend, blend, 0.0f, 1.0f, "spatialBlend"); }
void AudioSource::SetMinDistance(float distance) {
    SetClamped(m_minDistance, distance, 0.0f, std::numeric_limits<float>::max(), "minDistance");
}
void AudioSource::SetMaxDistance(float distance) {
    SetClamped(m_maxDistance, distance, 0.0f, std::numeric_limits<float>::max(), "maxDistance");
}
void AudioSource::SetSpread(float degrees) { SetClamped(m_spread, degrees, 0.0f, 360.0f, "spread"); }
void AudioSource::SetDopplerLevel(float level) { SetClamped(m_dopplerLevel, level, 0.0f, 5.0f, "dopplerLevel"); }
void AudioSource::SetPriority(int32_t priority) { m_priority = std::clamp(priority, 0, 256); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        engine::Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    m_playing = m_clip != nullptr;
    m_paused = false;
    m_delay = -1.0;
    m_time = 0.0;
}

void AudioSource::PlayDelayed(float delay) {
    Play();
    if (!m_playing) return;
    // Play has already rewound the clip; it is now held back until Update has run the delay down.
    // Even a delay of 0 waits for the next Update.
    m_playing = false;
    m_delay = std::isnan(delay) ? 0.0 : std::max(0.0f, delay);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (clip == nullptr) {
        engine::Debug::LogError("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!isActiveAndEnabled()) {
        engine::Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    m_oneShots.push_back({clip->length(), std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale)});
}

void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    m_delay = -1.0;
    m_time = 0.0;
    m_oneShots.clear();
}

void AudioSource::Pause() { m_paused = true; }
void AudioSource::UnPause() { m_paused = false; }

bool AudioSource::isPlaying() const { return !m_paused && (m_playing || m_delay >= 0.0 || !m_oneShots.empty()); }

void AudioSource::SetTime(float seconds) {
    const float length = m_clip != nullptr ? m_clip->length() : 0.0f;
    m_time = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0f, length);
}

// With distances 1 and 500, logarithmic roll-off gives 1 / 10 = 0.1 at distance 10 and stays at 1
// / 500 = 0.002 from 500 on. Linear with distances 10 and 30 gives 1 - 5 / 20 = 0.75 at 15. The
// early returns leave the last line only distances strictly between the two limits, which keeps
// its divisor above 0.
float AudioSource::Attenuation(float distance) const {
    if (distance <= m_minDistance) return 1.0f;
    if (m_rolloffMode == AudioRolloffMode::Logarithmic) return m_minDistance / std::min(distance, m_maxDistance);
    if (distance >= m_maxDistance) return 0.0f;
    return 1.0f - (distance - m_minDistance) / (m_maxDistance - m_minDistance);
}

float AudioSource::audibleVolume() const {
    if (!isPlaying() || m_mute || m_delay >= 0.0) return 0.0f;
    // The loudest voice counts, not the sum: the clip counts as 1, so a one-shot at 0.5 over it
    // changes nothing, while one at 2 doubles the result.
    float loudest = m_playing ? 1.0f : 0.0f;
    for (const OneShot& shot : m_oneShots) loudest = std::max(loudest, shot.volumeScale);
    float gain = m_volume * loudest * AudioListener::volume();
    if (m_output != nullptr) gain *= m_output->Gain();
    if (const AudioListener* listener = AudioListener::current(); listener != nullptr && m_spatialBlend > 0.0f) {
        const float distance = engine::Vector3::Distance(listener->transform()->position(), transform()->position());
        // Attenuation 0.2 at blend 0.5 gives a factor of 0.6. Without a listener this step is
        // skipped and distance has no effect.
        gain *= engine::Mathf::Lerp(1.0f, Attenuation(distance), m_spatialBlend);
    }
    return gain;
}

void AudioSource::Update() {
    if (m_paused || AudioListener::pause()) return;
    // The sign is dropped, so a negative pitch also runs forward. At 0 a clip partway through
    // stands still and does not end by itself.
    const double rate = std::fabs(m_pitch);
    double dt = engine::Time::unscaledDeltaTime();
    for (size_t i = 0; i < m_oneShots.size();) {
        m_oneShots[i].remaining -= dt * rate;
        if (m_oneShots[i].remaining > 0.0) {
            ++i;
            continue;
        }
        // The last shot takes the finished one's place and i stays put, so the moved shot still
        // gets its step this frame.
        m_oneShots[i] = m_oneShots.back();
        m_oneShots.pop_back();
    }
    if (m_delay >= 0.0) {
        m_delay -= dt;
        if (m_delay > 0.0) return;
        // The part of the frame past the delay goes to the clip: a delay of 0.05 s in a 0.08 s
        // frame leaves 0.03 s. One-shots have already taken the full frame above.
        dt = -m_delay;
        m_delay = -1.0;
        m_playing = m_clip != nullptr;
        m_time = 0.0;
    }
    if (m_playing) {
        m_time += dt * rate;
        const double length = m_clip->length();
        if (m_time >= length) {
            // The remainder keeps a loop in step even when one frame spans several rounds: 4.5 s
            // in a 2 s clip becomes 0.5 s. A zero length ends the clip instead, since fmod by 0
            // gives NaN.
            if (m_loop && length > 0.0) {
                m_time = std::fmod(m_time, length);
            } else {
                m_playing = false;
                m_time = 0.0;
            }
        }
    }
    if (m_destroyWhenDone && !isPlaying()) engine::Object::Destroy(gameObject());
}

void AudioSource::Awake() {
    // Stored values come straight from the scene; hold them to the setters' limits.
    SetVolume(m_volume);
    SetPitch(m_pitch);
    SetSpatialBlend(m_spatialBlend);
    SetMinDistance(m_minDistance);
    SetMaxDistance(m_maxDistance);
    SetSpread(m_spread);
    SetDopplerLevel(m_dopplerLevel);
    SetPriority(m_priority);
}

// Applies at every enable, not just the first; OnDisable has reset the position, so the clip
// starts over.
void AudioSource::OnEnable() {
    if (m_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

const bool AudioSource::s_registered = engine::ComponentRegistry::RegisterClass<AudioSource, void>(
    engine::ComponentRegistry::Kind::Component, "AudioSource",
    {engine::MakeField("clip", &AudioSource::m_clip),
     engine::MakeField("outputAudioMixerGroup", &AudioSource::m_output),
     engine::MakeField("volume", &AudioSource::m_volume), engine::MakeField("pitch", &AudioSource::m_pitch),
     engine::MakeField("loop", &AudioSource::m_loop), engine::MakeField("mute", &AudioSource::m_mute),
     engine::MakeField("playOnAwake", &AudioSource::m_playOnAwake),
     engine::MakeField("spatialBlend", &AudioSource::m_spatialBlend),
     engine::MakeField("rolloffMode", &AudioSource::m_rolloffMode),
     engine::MakeField("minDistance", &AudioSource::m_minDistance),
     engine::MakeField("maxDistance", &AudioSource::m_maxDistance), engine::MakeField("spread", &AudioSource::m_spread),
     engine::MakeField("dopplerLevel", &AudioSource::m_dopplerLevel),
     engine::MakeField("bypassEffects", &AudioSource::m_bypassEffects),
     engine::MakeField("bypassListenerEffects", &AudioSource::m_bypassListenerEffects),
     engine::MakeField("bypassReverbZones", &AudioSource::m_bypassReverbZones),
     engine::MakeField("priority", &AudioSource::m_priority)});

}  // namespace audio
