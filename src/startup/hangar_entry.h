// `HangarEntry`: what the loading scene asks of the hangar, which sits above the start-up: whether
// the next hangar entry is a first one. Installed through `UpwardLink` by the hangar; without it
// every entry is a first one. Main thread only.
#pragma once

class HangarEntry {
public:
    virtual ~HangarEntry() = default;

    virtual bool FirstEnter() const { return true; }
};
