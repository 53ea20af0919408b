// `tutorials::BattleTutorialFlights_PC`: the flight lessons on the keyboard: the arrow or A/D keys
// to turn, W/S for the throttle, space to fire, around the flight tutorial's shared lessons. Also
// serves a spaceship tutorial, and holds the move and throttle lessons the aircraft and fighter
// keyboard parts share. Part of a flying title's "BattleTutorial" template beside its
// `BattleTutorialFlights`; main thread only.
#pragma once

#include <string_view>

#include "src/tutorials/battle/battle_tutorial_pc_part.h"

namespace tutorials {

class BattleTutorialFlights;

class BattleTutorialFlights_PC : public BattleTutorial_PC_Part {
public:
    static constexpr const char* KeyMove = "tutorialMessageKey_14";
    static constexpr const char* KeyThrottle = "tutorialMessageKey_15";

    void Start() override;
    engine::Routine Lessons() override;
    engine::Routine MoveLesson() override;

protected:
    // The flight tutorial of the template; cast on first use, as the tutorial may start first.
    BattleTutorialFlights* Flights();
    // The turning lesson with "arrowBtns" and `altKeys` (none when empty).
    engine::Routine TurnKeysLesson(std::string_view altKeys);
    // The throttle lesson with `altKeys`; with `blink` the throttle is shown blinking.
    engine::Routine ThrottleKeysLesson(std::string_view altKeys, bool blink);

private:
    engine::Ref<BattleTutorialFlights> battleTutorialFlights;
};

}  // namespace tutorials
