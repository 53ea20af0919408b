/*
 * Hands each clip to the audio dispatcher, moving the pointer along.
 */
#include "src/installers/interface_sound_source.h"

#include "src/fx/audio/audio_dispatcher.h"

void InterfaceSoundSource::PlayClip(audio::AudioClipPtr clip) const { AudioDispatcher::PlayClip(std::move(clip)); }
