// `HangarPagesLink`: the profile's and the hangar's calls into the hangar pages: a reload of the
// hangar for the VIP state marks `VIPManager::IsHangarReloadRequired` before the scene changes.
// The rest is `HangarLink`'s. Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/hangar/hangar_link.h"

class HangarPagesLink : public HangarLink {
public:
    void ReloadHangar(const std::string& scene) override;
};
