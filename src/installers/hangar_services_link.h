// `HangarServicesLink`: the hangar controller's services as far as this build has them: the
// social settings tell whether the platform is the web; the after-battle page and the fuel window
// are the hangar pages'; the reload flag is the VIP manager's or the social hub's. The rest keep
// the defaults of `HangarServices`. Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/hangar/hangar_services.h"

class HangarServicesLink : public HangarServices {
public:
    bool IsWebPlatform() const override;
    void ShowAfterBattleStatistic() override;
    void ShowRefillGasTankWindow() override;
    bool IsHangarReloadRequired() const override;
    void ClearHangarReloadRequired() override;
};
