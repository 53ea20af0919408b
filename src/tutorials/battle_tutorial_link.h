// `BattleTutorialLink`: the tutorials' side of `BattleTutorial`, installed by `LinksInstaller`:
// the controller on the battle controller's object and the lesson battle's progress.
// Stateless; main thread.
#pragma once

#include "src/battle/battle_tutorial.h"

class BattleTutorialLink : public BattleTutorial {
public:
    void AddController(engine::GameObject& object) override;
    bool IsRunning() const override;
    bool IsCompleted() const override;
    BattleLessons CurrentBattleLesson() const override;
};
