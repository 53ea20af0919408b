// `PlatoonMembership`: the player's own platoons as the platoon matchmaker asks for them, reached
// through `UpwardLink` (the platoons install it). The default stands for "no platoons in this
// program": the player is a member of none. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

class PlatoonMembership {
public:
    virtual ~PlatoonMembership() = default;
    // The ids of the player's own platoons.
    virtual std::vector<std::int32_t> MyPlatoonIds() const { return {}; }
};
