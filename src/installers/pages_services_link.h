// `PagesServicesLink`: the hangar pages' services as far as this build has them: the rewarded
// video of the hangar's controller and the platoons. The rest keep the defaults of `PagesServices`. Stateless;
// installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/hangar/pages/pages_services.h"

class PagesServicesLink : public PagesServices {
public:
    void ShowRewardedVideo(RewardedVideo video) override;
    bool PlatoonsEnabled() const override;
    bool HasMyPlatoons() const override;
    std::vector<OpenPlatoon> OpenPlatoons() const override;
    void ListenToPlatoons(const engine::Delegate<void()>& handler, bool listen) override;
    void StartHangarTutorial() override;
};
