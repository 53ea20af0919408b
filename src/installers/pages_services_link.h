// `PagesServicesLink`: the hangar pages' services as far as this build has them: the rewarded
// video of the hangar's controller. The rest keep the defaults of `PagesServices`. Stateless;
// installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/hangar/pages/pages_services.h"

class PagesServicesLink : public PagesServices {
public:
    void ShowRewardedVideo(RewardedVideo video) override;
};
