/*
 * Holds a fill fraction that is always a usable number.
 */
#include "src/gui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_registry.h"

KR_COMPONENT(ProgressBar);

// NaN needs its own test: comparisons with it are false, so `std::clamp` would hand it back.
void ProgressBar::SetPercentage(float value) { m_percentage = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }
