// `ProgressBar`: a fill bar; the fill fraction is kept within 0 to 1. A component of the screen
// that shows it; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class ProgressBar : public engine::Behaviour {
public:
    float Percentage() const { return m_percentage; }
    // Clamped to 0..1; NaN reads 0.
    void SetPercentage(float value);

private:
    float m_percentage = 0.0f;
};
