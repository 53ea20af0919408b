// `MaterialSwitchersLink`: the quality manager's way to this layer's `MaterialSwitcher`s,
// installed by `LinksInstaller`. Main thread only.
#pragma once

#include "src/data/quality/material_switchers.h"

class MaterialSwitchersLink : public MaterialSwitchers {
public:
    std::vector<engine::Ref<engine::Behaviour>> ActiveIn(const engine::GameObject& obj) const override;
    void Switch(engine::Behaviour& switcher, GraphicsLevel level) const override;
};
