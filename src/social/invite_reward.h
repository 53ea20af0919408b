// `InviteReward`: the fuel reward for a friend invitation that every network shares: while the
// invite fuel is on offer, "/shop/fuelForInvite" is posted once, and only a successful answer is
// reported to analytics (fuel buying, the network's action, the player's level and gold). The
// fuel itself comes with the answer's profile changes. Main thread only.
#pragma once

#include <functional>

#include "src/services/base/analytics_enums.h"

namespace InviteReward {

// False (and nothing sent) while no reward is on offer. `answered` runs when the answer has
// come, before the analytics event, with its outcome.
bool Claim(AnalyticsEnums::Action action, std::function<void(bool success)> answered = {});

}  // namespace InviteReward
