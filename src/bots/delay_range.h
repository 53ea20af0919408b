// `DelayRange`: a pair of bounds from which the bots draw random delays, distances and speeds in
// steps of 0.1. A stored record of the bot settings template; a value type, main thread for draws.
#pragma once

struct DelayRange {
    float min = 0.0f;
    float max = 0.0f;

    float Min() const { return min; }
    float Max() const { return max; }
    // A tenth-step value from min (included) to max (excluded) of the shared random source; the
    // bounds are scaled by 10 before they are cut, so 2.5..4.8 gives 2.5 to 4.7. Equal bounds, or an
    // upper bound below the lower one, give the lower bound.
    float RandWithinRange() const;
};
