// `HangarLink`: the hangar's side of the lower layers' interfaces: the loading scene's
// `HangarEntry` (whether the next entry is a first one, from `HangarController`), the profile's
// `ProfileHangar` (the calibration the settings page holds; the hangar's other answers keep their
// defaults until the hangar has them) and the pager's `PagerHangarLink` (whether a hangar
// controller exists). Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/data/profile_hangar.h"
#include "src/gui/pages/pager_hangar_link.h"
#include "src/startup/hangar_entry.h"

class HangarLink : public HangarEntry, public ProfileHangar, public PagerHangarLink {
public:
    bool HangarExists() const override;
    bool FirstEnter() const override;
    std::optional<engine::Vector3> SettingsAcceleration() const override;
};
