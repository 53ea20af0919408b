// `tutorials::BattleTutorialTanks`: the tank lessons: greetings, move, turning the turret with the
// swipe hint, bonus, fire, kills and the reminder. The lesson variant of the tank titles'
// "BattleTutorial" template; main thread only.
#pragma once

#include "src/tutorials/battle/battle_tutorial.h"

namespace tutorials {

class SwipeLessonAnimation;

class BattleTutorialTanks : public BattleTutorial {
public:
    float goalAngleTurretLesson = 35.0f;
    engine::Ref<SwipeLessonAnimation> swipeLessonAnimation;

    engine::Routine Lessons() override;
    virtual engine::Routine RotateTurretLesson();
    // Done once the turret stands `goalAngleTurretLesson` degrees from where it started.
    virtual engine::Routine CheckIfTurretLessonIsDone();
};

}  // namespace tutorials
