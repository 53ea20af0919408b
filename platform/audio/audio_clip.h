// A sound clip as the engine loads it: its name, length in seconds, channel count and sample rate.
// Headless, so there are no samples; the length is what sources time their playing by. Loaded as a
// data asset ({"type": "AudioClip", "fields": {"length": 2.5, "channels": 2, "frequency": 44100}})
// and shared by every source and table that names it (std::shared_ptr); main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/data_asset.h"

namespace audio {

class AudioClip final : public engine::DataAsset {
public:
    // A clip made in code; invalid numbers are held as a loaded file's are.
    static std::shared_ptr<AudioClip> Create(std::string name, float length, int32_t channels = 2,
                                             int32_t frequency = 44100);

    float length() const { return m_length; }
    int32_t channels() const { return m_channels; }
    int32_t frequency() const { return m_frequency; }
    int64_t samples() const { return static_cast<int64_t>(static_cast<double>(m_length) * m_frequency); }

    // A negative or NaN length reads 0, fewer than one channel 1, a rate below 1 Hz 44100; each
    // with one error line naming the clip.
    void OnLoaded() override;

private:
    float m_length = 0.0f;
    int32_t m_channels = 2;
    int32_t m_frequency = 44100;

    static const bool s_registered;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace audio
