// `InterfaceSoundSource`: the interface library's sound (`InterfaceSoundLink`) played by the audio
// dispatcher as an interface clip. Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/gui/containers/interface_sound_link.h"

class InterfaceSoundSource : public InterfaceSoundLink {
public:
    void PlayClip(audio::AudioClipPtr clip) const override;
};
