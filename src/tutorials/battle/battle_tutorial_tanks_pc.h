// `tutorials::BattleTutorialTanks_PC`: the tank lessons on the keyboard: the arrow or WASD keys to
// drive, Q/E or Z/X to turn the turret, space to fire, around the tank tutorial's shared lessons.
// Part of the tank titles' "BattleTutorial" template, beside a `BattleTutorialTanks`; main thread
// only.
#pragma once

#include "src/tutorials/battle/battle_tutorial_pc_part.h"

namespace tutorials {

class BattleTutorialTanks;

class BattleTutorialTanks_PC : public BattleTutorial_PC_Part {
public:
    static constexpr const char* KeyMove = "tutorialMessageKey_86";
    static constexpr const char* KeyTurret = "tutorialMessageKey_87";

    void Start() override;
    engine::Routine Lessons() override;
    engine::Routine MoveLesson() override;

private:
    engine::Routine TurretLesson();

    engine::Ref<BattleTutorialTanks> battleTutorialTanks;
};

}  // namespace tutorials
