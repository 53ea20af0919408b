// `HangarLink`: the hangar's side of the lower layers' interfaces: the loading scene's
// `HangarEntry` (whether the next entry is a first one, from `HangarController`) and the
// profile's `ProfileHangar` (the calibration the settings page holds; the hangar's other answers
// keep their defaults until the hangar has them). Stateless; installed by `LinksInstaller`; main
// thread only.
#pragma once

#include "src/data/profile_hangar.h"
#include "src/startup/hangar_entry.h"

class HangarLink : public HangarEntry, public ProfileHangar {
public:
    bool FirstEnter() const override;
    std::optional<engine::Vector3> SettingsAcceleration() const override;
};
