/*
 * Keeps the enabled listeners in the order they were enabled, beside one volume and one pause flag
 * that belong to no listener.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"

namespace audio {
namespace {

// Pointers are not owned; OnDisable must take each out before its listener dies.
std::vector<AudioListener*> g_enabled;
float g_volume = 1.0f;
bool g_paused = false;

}  // namespace

AudioListener* AudioListener::current() { return g_enabled.empty() ? nullptr : g_enabled.front(); }

// A view of the live list: enabling or disabling a listener can invalidate it.
std::span<AudioListener* const> AudioListener::enabledListeners() { return g_enabled; }

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float volume) {
    if (std::isnan(volume)) {
        engine::Debug::LogError("AudioListener volume cannot be NaN");
        return;
    }
    g_volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::pause() { return g_paused; }
void AudioListener::SetPause(bool paused) { g_paused = paused; }

void AudioListener::OnEnable() { g_enabled.push_back(this); }
// If the front one leaves, the next longest enabled becomes current.
void AudioListener::OnDisable() { std::erase(g_enabled, this); }

KR_COMPONENT(AudioListener);

}  // namespace audio
