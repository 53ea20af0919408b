// `PlatoonMembershipLink`: the battle's view of the player's own platoons, the platoon
// controller's. Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/battle/platoon_membership.h"

class PlatoonMembershipLink : public PlatoonMembership {
public:
    std::vector<std::int32_t> MyPlatoonIds() const override;
};
