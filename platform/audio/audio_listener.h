// The ears of the scene, usually on the main camera: sources measure their distance to it. The
// listener's volume and pause are the engine's global ones (all sound scaled, all sources held).
// Only the first enabled listener hears. A behaviour owned by its GameObject; main thread only.
#pragma once

#include <span>

#include "platform/engine/behaviour.h"

namespace audio {

class AudioListener final : public engine::Behaviour {
public:
    // The first enabled listener on an active object, or null.
    static AudioListener* current();
    static std::span<AudioListener* const> enabledListeners();

    // 0..1 (clamped; NaN is refused with an error line).
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace audio
