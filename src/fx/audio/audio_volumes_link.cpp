/*
 * Hands each volume change straight to the dispatcher and returns its answer.
 */
#include "src/fx/audio/audio_volumes_link.h"

#include "src/fx/audio/audio_dispatcher.h"

bool AudioVolumesLink::SetVolume(std::string_view variable, float value) {
    return AudioDispatcher::SetVolume(variable, value);
}
