// `LinksInstaller`: the one place where the subsystems above a layer plug into it. It installs
// each higher layer's implementation of the interfaces the lower layers own (`UpwardLink`) and
// registers the options section readers of the subsystems above (`OptionsSections`). The client
// calls it once at program start, before the first scene; tests call it when they need the real
// links. Installing again changes nothing. Main thread only.
#pragma once

class LinksInstaller {
public:
    static void Install();
};
