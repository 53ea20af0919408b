// `ScoresPage`: the leaderboard page as far as the hangar camera reads it: whether one of its pages
// is being scrolled, during which touches do not turn the camera. Static; main thread only.
#pragma once

class ScoresPage {
public:
    static bool IsScrolling() { return s_isScrolling; }
    static void SetIsScrolling(bool value) { s_isScrolling = value; }

private:
    inline static bool s_isScrolling = false;
};
