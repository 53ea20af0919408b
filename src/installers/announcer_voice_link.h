// `AnnouncerVoiceLink`: the settings page's `AnnouncerVoice` answered by the voice switcher's
// check of the "voices" bundle. Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/hangar/announcer_voice.h"

class AnnouncerVoiceLink : public AnnouncerVoice {
public:
    engine::Task<bool> CheckAvailability() override;
};
