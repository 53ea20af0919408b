// `WaitingIndicatorGV`: a waiting indicator whose circle ticks by `rotateSmoothlyAngle` degrees
// each time `rotateSmoothlyPause` seconds of physics steps have passed (18 degrees about every
// 0.1 s). A component; main thread only.
#pragma once

#include "src/gui/widgets/waiting_indicator_base.h"

class WaitingIndicatorGV : public WaitingIndicatorBase {
public:
    float rotateSmoothlyPause = 0.1f;
    float rotateSmoothlyAngle = -18.0f;

    void FixedUpdate() override;

private:
    float m_rotateSmoothlyPauseCounter = 0.0f;
};
