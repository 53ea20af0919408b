// `AnnouncerVoice`: whether announcer voice exists for the current text language, as the settings
// page asks it of the voice's owner above the hangar. Installed through `UpwardLink`; while none
// is installed there is no announcer voice, and its switch stays hidden. Main thread only.
#pragma once

#include "platform/engine/task.h"

class AnnouncerVoice {
public:
    virtual ~AnnouncerVoice() = default;

    virtual engine::Task<bool> CheckAvailability() = 0;
};
