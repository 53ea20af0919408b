// `CentredThrottleLevel`: the throttle whose thumb rests in the middle of its bar: it reads -1 at
// the bottom, +1 at the top and glides back to the middle when released; the filler grows up or
// down from the middle with the vehicle's speed share. The keyboard's throttle axis does not move
// it. A component of the battle interface; main thread only.
#pragma once

#include "src/hud/controls/throttle_level.h"

class CentredThrottleLevel : public ThrottleLevel {
public:
    // Half the bar's height.
    float MaxFillerSize() const override;

protected:
    void ResetThumbPosition() override;
    void SetupFiller() override;
    void UpdateFiller() override;
    void UpdateValue() override;
    void CalcThumbAndBarReleased() override;
};
