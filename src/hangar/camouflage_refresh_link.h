// `CamouflageRefreshLink`: the hangar's side of the quality manager's `CamouflageRefresh`: after
// the materials of a hangar model changed, its bodykit takes the new materials as its default look
// and paints its camouflage on them again. Stateless; installed by `LinksInstaller`; main thread.
#pragma once

#include "src/data/camouflage_refresh.h"

class CamouflageRefreshLink : public CamouflageRefresh {
public:
    void Refresh(engine::GameObject* model) override;
};
