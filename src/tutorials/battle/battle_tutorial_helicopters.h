// `tutorials::BattleTutorialHelicopters`: the helicopter lessons: greetings, move, climbing and
// sinking, bonus, fire, the infrared countermeasure, kills and the reminder, with the arrow under
// the flight camera. The lesson variant of a helicopter title's "BattleTutorial" template; sends
// `IRCMLaunchRequired` in the defence lesson. Main thread only.
#pragma once

#include "src/tutorials/battle/battle_tutorial.h"

namespace tutorials {

class BattleTutorialHelicopters : public BattleTutorial {
public:
    std::int32_t goalIRCM = 1;
    float goalDistanceUpDownLesson = 0.0f;

    std::string KeyMove() const override { return "tutorialMessage_6"; }
    std::string KeyUpDown() const override { return "tutorialMessage_7"; }
    std::string KeyFire() const override { return "tutorialMessage_9"; }
    std::string KeyReminder() const override { return "tutorialMessage_12"; }
    std::int32_t KeyVoiceReminder() const override { return 64; }
    virtual std::string KeyUseDefense() const { return "tutorialMessage_10"; }

    void SetActiveControls(bool activate) override;
    engine::Routine Lessons() override;
    engine::Routine MoveLesson() override;
    void SetUpArrow() override;
    virtual engine::Routine UpDownLesson();
    // Done once the height has changed by `goalDistanceUpDownLesson`, up and down alike.
    virtual engine::Routine CheckIfUpDownLessonIsDone();
    virtual engine::Routine UsingDefenceLesson();

protected:
    // The secondary fire on and its alarm dropped, until `goalIRCM` countermeasures are launched.
    engine::Routine AwaitCountermeasures();
    // The group the up/down lesson teaches: the throttle with slider control, else the up/down stick.
    static BattleTutorial::Sprites* UpDownGroup();
};

}  // namespace tutorials
