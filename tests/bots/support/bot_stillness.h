// How long each bot of a headless battle stays still as its brain's stuck check sees it. A living
// bot outside `StopState` that keeps within half of the stuck radius of one spot and within half of
// the stuck angle of one heading is still: any two moments of such a stay are as close as the check
// calls stuck, so the brain must see it. A bot that rocks or shuffles farther apart than that
// between two checks is moving as the brain sees it. Main thread, after each frame.
#pragma once

#include <cstdint>
#include <map>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

class BotSettings;

namespace kr_test {

class BotStillness {
public:
    struct Stay {
        bool watching = false;
        engine::Vector3 spot;
        engine::Quaternion heading;
        float since = 0.0f;
        float longest = 0.0f;
        engine::Vector3 longestAt;
    };

    explicit BotStillness(const BotSettings& settings);

    // The registered bots, after a frame.
    void Watch();
    // The longest stay the brain must end: its stuck check sees a stay by the end of its second
    // period (the first began before it), and the bot backs out; the rest is room for a hit's
    // revenge that cuts the backing short.
    float Limit() const { return m_limit; }
    // By player id.
    const std::map<std::int32_t, Stay>& Stays() const { return m_stays; }

private:
    float m_radius;
    float m_angle;
    float m_limit;
    std::map<std::int32_t, Stay> m_stays;
};

}  // namespace kr_test
