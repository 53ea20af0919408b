/*
 * Keeps a source sounding with random clips: a routine looks at it once a frame and, when it has
 * fallen silent, waits a random pause before choosing a new clip and pitch.
 */
#include "src/fx/audio/random_loop_base.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/random.h"
#include "platform/engine/wait_instructions.h"

KR_COMPONENT(RandomLoopBase, KR_FIELD(clips), KR_FIELD(minDelay), KR_FIELD(maxDelay), KR_FIELD(minPitch),
             KR_FIELD(maxPitch), KR_FIELD(spatialBlend), KR_FIELD(loop));

void RandomLoopBase::BeginLoop(audio::AudioSource* source) {
    if (source == nullptr) return;
    source->SetSpatialBlend(spatialBlend);
    StartRoutine(LoopSequence(source));
}

void RandomLoopBase::PlayRandom(audio::AudioSource& source) const {
    if (clips.empty()) return;
    source.SetClip(clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
    source.SetPitch(engine::Random::Range(minPitch, maxPitch));
    source.SetLoop(loop);
    source.Play();
}

engine::Routine RandomLoopBase::LoopSequence(engine::Ref<audio::AudioSource> source) {
    co_yield engine::NextFrame{};
    while (source != nullptr) {
        if (!source->isPlaying()) {
            co_yield engine::WaitSeconds{engine::Random::Range(minDelay, maxDelay)};
            // The source may have been destroyed during the pause, so it is tested again.
            if (source == nullptr) break;
            PlayRandom(*source);
            // A looping clip repeats on the source itself, so the sequence has nothing left to do.
            if (loop) break;
        }
        co_yield engine::NextFrame{};
    }
}
