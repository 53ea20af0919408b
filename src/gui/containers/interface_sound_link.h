// `InterfaceSoundLink`: the interface sound of the audio dispatcher above the interface library
// (`AudioDispatcher.PlayClip`). The default plays nothing. Installed through `UpwardLink`; main
// thread only.
#pragma once

#include "platform/audio/audio_clip.h"

class InterfaceSoundLink {
public:
    virtual ~InterfaceSoundLink() = default;
    virtual void PlayClip(audio::AudioClipPtr) const {}
};
