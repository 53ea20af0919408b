// `FxVehicleClips`: the sounds a vehicle template sets for its sound controller: the tanks' engine,
// track, turret and reload clips, and the spaceships' engine, friction and collision clips with
// their engine pitch and volume ranges and friction fades. A stored record the vehicle holds; main
// thread only.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

struct FxVehicleClips {
    audio::AudioClipPtr idleSound;
    audio::AudioClipPtr accelerationSound;
    audio::AudioClipPtr trackSound;
    audio::AudioClipPtr reverseSound;
    audio::AudioClipPtr turretRotationSound;
    audio::AudioClipPtr reloadingSound;
    audio::AudioClipPtr machinegunReloadingSound;
    audio::AudioClipPtr agsReloadingSound;
    audio::AudioClipPtr atgwReloadingSound;

    audio::AudioClipPtr engineSound;
    std::vector<audio::AudioClipPtr> frictionSounds;
    std::vector<audio::AudioClipPtr> defaultCollisionEnterSounds;
    std::vector<audio::AudioClipPtr> defaultCollisionExitSounds;
    std::vector<audio::AudioClipPtr> shipCollisionSounds;
    float minEnginePitch = 1.0f;
    float maxEnginePitch = 1.0f;
    float minEngineVolume = 1.0f;
    float maxEngineVolume = 1.0f;
    // Volume per second of the friction loop's fade in and out.
    float frictionFadeInSpeed = 1.75f;
    float frictionFadeOutSpeed = 1.75f;
};
