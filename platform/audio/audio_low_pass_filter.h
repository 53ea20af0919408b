// A low-pass filter on an object with an audio source: the cut-off frequency above which the
// source is muffled, and its resonance. Headless, so it only holds its settings for the code that
// glides them. A behaviour owned by its GameObject; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

namespace audio {

class AudioLowPassFilter final : public engine::Behaviour {
public:
    static constexpr float kMinFrequency = 10.0f;
    static constexpr float kMaxFrequency = 22000.0f;

    // Hertz, clamped into 10..22000; NaN is refused with an error line.
    float cutoffFrequency() const { return m_cutoffFrequency; }
    void SetCutoffFrequency(float hertz);
    // Clamped into 1..10.
    float lowpassResonanceQ() const { return m_lowpassResonanceQ; }
    void SetLowpassResonanceQ(float q);

    void Awake() override;

private:
    float m_cutoffFrequency = 5000.0f;
    float m_lowpassResonanceQ = 1.0f;

    static const bool s_registered;
};

}  // namespace audio
