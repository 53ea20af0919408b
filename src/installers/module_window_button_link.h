// `ModuleWindowButtonLink`: the installers' answer to the module purchase step's
// `ModuleWindowLink`: the buy button of the hangar's module window, while one exists. Stateless;
// installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/tutorials/hangar/module_window_link.h"

class ModuleWindowButtonLink : public ModuleWindowLink {
public:
    engine::Transform* BuyButton() const override;
};
