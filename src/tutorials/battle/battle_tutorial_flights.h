// `tutorials::BattleTutorialFlights`: the lessons of the flying vehicles: greetings, turning with
// the stick, flying under throttle, bonus, fire, kills and the reminder. `BattleTutorialSpaceships`
// only hangs the arrow under the flight camera. Lesson variants of the flying titles'
// "BattleTutorial" template; main thread only.
#pragma once

#include "src/hud/controls/gui_control_sprite_groups.h"
#include "src/tutorials/battle/battle_tutorial.h"

class ThrottleLevel;

namespace tutorials {

class BattleTutorialFlights : public BattleTutorial {
public:
    static constexpr float MIN_THROTTLE_LEVEL = 0.1f;

    float goalAngleMoveLesson = 0.0f;

    std::string KeyMove() const override { return "tutorialMessage_14"; }
    virtual std::string KeyThrottle() const { return "tutorialMessage_15"; }

    void SetActiveControls(bool activate) override;
    engine::Routine Lessons() override;
    engine::Routine MoveLesson() override;
    // Done once the turns add up to `goalAngleMoveLesson` degrees.
    engine::Routine CheckIfMoveLessonIsDone() override;
    virtual engine::Routine ThrottleLesson();
    // Done after `goalDistanceMoveLesson` of flight with the throttle above `MIN_THROTTLE_LEVEL`.
    engine::Routine CheckIfThrottleLessonIsDone();

    static ThrottleLevel* Throttle();
    static void SwitchThrottle(bool on);
    // Shows the group and blinks it `hard`.
    void ShowAndBlink(GUIControlSpriteGroups::Sprites GUIControlSpriteGroups::*group);
    // Stops the blinking and leaves the group fully shown.
    void Settle(GUIControlSpriteGroups::Sprites GUIControlSpriteGroups::*group);
    // The move stick shown, blinking and on.
    void TeachMoveStick();
};

class BattleTutorialSpaceships : public BattleTutorialFlights {
public:
    void SetUpArrow() override;
};

// The arrow under the camera of the flight camera's rig; false without one.
bool SetUpArrowUnderFlightCamera(engine::Transform& arrow);

}  // namespace tutorials

#define KR_BATTLE_TUTORIAL_FLIGHTS_FIELDS KR_BATTLE_TUTORIAL_FIELDS, KR_FIELD(goalAngleMoveLesson)
