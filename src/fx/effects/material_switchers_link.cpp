/*
 * Lets the quality manager find and drive switchers while knowing them only as behaviours. Just
 * those active and enabled when asked are listed, and a behaviour of another type,
 * MaterialSwitcherAuto included, is left alone.
 */
#include "src/fx/effects/material_switchers_link.h"

#include "platform/engine/game_object.h"
#include "src/fx/effects/material_switcher.h"

std::vector<engine::Ref<engine::Behaviour>> MaterialSwitchersLink::ActiveIn(const engine::GameObject& obj) const {
    std::vector<engine::Ref<engine::Behaviour>> active;
    for (MaterialSwitcher* switcher : obj.GetComponentsInChildren<MaterialSwitcher>()) {
        if (switcher->isActiveAndEnabled()) active.emplace_back(switcher);
    }
    return active;
}

void MaterialSwitchersLink::Switch(engine::Behaviour& switcher, GraphicsLevel level) const {
    if (auto* materials = dynamic_cast<MaterialSwitcher*>(&switcher)) materials->Switch(level);
}
