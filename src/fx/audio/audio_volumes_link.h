// `AudioVolumesLink`: the settings model's way to the audio dispatcher's mixer volumes (the data
// layer's `AudioVolumes`), installed by `LinksInstaller`. Stateless; main thread only.
#pragma once

#include "src/data/audio_volumes.h"

class AudioVolumesLink : public AudioVolumes {
public:
    bool SetVolume(std::string_view variable, float value) override;
};
