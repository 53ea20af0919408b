// `EngineSound`: a vehicle engine rendered from looping recordings taken at rising engine speeds
// ("layers", lowest first). The sound controller moves the RPM qualifier (`Pitch`); each frame every
// layer gets a volume and a pitch from its own RPM band: it fades in below its normal speed, plays
// at full volume and rising pitch up to its maximum, and fades out above it. Tables shorter than
// `MinRpmTable` (or too few clips) are refused at start with one error, and the sound stays silent.
// A component on the vehicle, steered through `EngineSoundControl`; main thread only.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "src/fx/audio/engine_sound_control.h"
#include "src/fx/audio/sound_controller_base.h"

class EngineSound : public SoundControllerBase, public EngineSoundControl {
public:
    float Pitch() const override { return rpmQ; }
    void SetPitch(float pitch) override;
    // RPM from the qualifier: 0.4 or less the first normal RPM, 1.7 or more the last.
    void SetRpmQualifier(float q);
    // Nothing before the set-up.
    void Play() override;
    void Stop() override;
    bool IsInitiated() const { return m_isItitiated; }

    // The sources, their tables checked once.
    void Start() override;
    // The layer mix.
    void Update() override;

    std::vector<float> MinRpmTable{500.0f, 750.0f, 1120.0f, 1669.0f, 2224.0f};
    std::vector<float> NormalRpmTable{720.0f, 930.0f, 1559.0f, 2028.0f, 2670.0f};
    std::vector<float> MaxRpmTable{920.0f, 1360.0f, 1829.0f, 2474.0f, 2943.0f};
    std::vector<float> PitchingTable{0.12f, 0.11f, 0.10f, 0.8f, 0.6f};
    std::vector<float> MaxVolumeTable{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    float RangeDivider = 4.0f;
    float RPM = 550.0f;
    std::vector<audio::AudioClipPtr> clips;
    std::vector<AudioWrapperPtr> audioSources;
    float rpmQ = 0.0f;
    float minRPM = 0.0f;
    float maxRPM = 0.0f;

private:
    bool TablesFit() const;

    bool m_isItitiated = false;
};
