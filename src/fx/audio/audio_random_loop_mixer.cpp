/*
 * Routes the source to `output` before the base class begins its random loop, so the first clip
 * already goes through the group.
 */
#include "src/fx/audio/audio_random_loop_mixer.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/component_registry.h"

KR_DERIVED_COMPONENT(Audio_Random_Loop, RandomLoopBase, KR_FIELD(output));

void Audio_Random_Loop::Start() {
    source = GetComponent<audio::AudioSource>();
    if (source == nullptr) source = gameObject()->AddComponent<audio::AudioSource>();
    source->SetOutputAudioMixerGroup(output);
    BeginLoop(source);
}

// Does nothing until `Start` has set `source`.
void Audio_Random_Loop::MyPlayMethod() {
    if (source != nullptr) PlayRandom(*source);
}
