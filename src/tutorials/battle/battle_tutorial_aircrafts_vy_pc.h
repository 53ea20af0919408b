// `tutorials::BattleTutorialAircraftsVY_PC`: the fighter title's lessons on the keyboard: the
// fighter's staging of the bonus and the warm trap around the flight keys, and a guided-missile
// duel fired with space with no lock-on wait and no pointer. Part of the fighter title's
// "BattleTutorial" template beside its `BattleTutorialAircraftsVY`; main thread only.
#pragma once

#include "src/tutorials/battle/battle_tutorial_flights_pc.h"

namespace tutorials {

class BattleTutorialAircraftsVY;

class BattleTutorialAircraftsVY_PC : public BattleTutorialFlights_PC {
public:
    // The sticks stay off this long into the move lesson.
    static constexpr float kMoveLessonHold = 10.0f;

    void Start() override;
    engine::Routine Lessons() override;
    engine::Routine MoveLesson() override;

private:
    BattleTutorialAircraftsVY* Fighter();
    engine::Routine GreetingsLesson();
    engine::Routine ThrottleLesson();
    engine::Routine MissileLesson();
    engine::Routine WarmTrapLesson();

    engine::Ref<BattleTutorialAircraftsVY> battleTutorialAircraftsVY;
};

}  // namespace tutorials
