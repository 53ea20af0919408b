/*
 * Drives a low-pass filter from a line test between this object and the main camera. `Awake` finds
 * or adds the filter and builds the layer mask; `Update` then runs the test on each frame in which
 * the source plays. A silent source costs no line test, and its filter stays at the last value
 * reached, from which the next long clip starts to glide.
 */
#include "src/fx/audio/audio_obstacle_cutoff.h"

#include "platform/audio/audio_low_pass_filter.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

KR_COMPONENT(AudioObstacleCutoff, KR_FIELD(speed), KR_FIELD(minFrequency));

void AudioObstacleCutoff::Awake() {
    source = GetComponent<audio::AudioSource>();
    filter = GetComponent<audio::AudioLowPassFilter>();
    // A filter already on the object keeps its own cutoff until the first `SetCutoff`.
    if (filter == nullptr) {
        filter = gameObject()->AddComponent<audio::AudioLowPassFilter>();
        filter->SetCutoffFrequency(INITIAL_FREQUENCY);
    }
    layerMask = engine::LayerMask::GetMask({"Default", "Terrain"});
}

void AudioObstacleCutoff::Update() {
    if (source != nullptr && filter != nullptr && source->isPlaying()) SetCutoff();
}

void AudioObstacleCutoff::SetCutoff() {
    const render::Camera* camera = render::Camera::main();
    if (camera == nullptr) return;
    const bool blocked = physics::Physics::Linecast(transform()->position(), camera->transform()->position(), layerMask);
    const float target = blocked ? minFrequency : INITIAL_FREQUENCY;
    // A source without a clip counts as length 0 and so switches at once. A clip of exactly 4 s
    // already glides.
    const float length = source->clip() != nullptr ? source->clip()->length() : 0.0f;
    if (length < INSTANT_CUTOFF_CLIP_LENGTH) {
        filter->SetCutoffFrequency(target);
        return;
    }
    // At the default speed the cutoff moves 1.5 * 21990 = 32985 Hz per second, about 660 Hz in a
    // 0.02 s frame. The way from 21990 down to 4186 Hz takes roughly 0.54 s.
    const float step = speed * INITIAL_FREQUENCY * engine::Time::deltaTime();
    filter->SetCutoffFrequency(engine::Mathf::MoveTowards(filter->cutoffFrequency(), target, step));
}
