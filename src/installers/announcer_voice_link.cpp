/*
 * Passes the availability question to VoiceSwitcher and returns its task unchanged.
 */
#include "src/installers/announcer_voice_link.h"

#include "src/fx/audio/voice_switcher.h"

engine::Task<bool> AnnouncerVoiceLink::CheckAvailability() { return VoiceSwitcher::AvailabilityChecking(); }
