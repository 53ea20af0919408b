// `BattleTutorialLink`: the tutorials' side of `BattleTutorial`, installed by `LinksInstaller`.
// Stateless; main thread.
#pragma once

#include "src/battle/battle_tutorial.h"

class BattleTutorialLink : public BattleTutorial {
public:
    void AddController(engine::GameObject& object) override;
};
