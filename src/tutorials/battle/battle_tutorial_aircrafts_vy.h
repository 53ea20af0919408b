// `tutorials::BattleTutorialAircraftsVY`: the fighter title's lessons, each staged around the
// player's aircraft: flown straight at the bonus, a guided-missile duel behind a slow bot, the
// flare shown with a camera swing and a flare of its own, the last enemies lined up ahead. The
// template's `BattleTutorialArrowController` points at the control each lesson teaches. Values it
// changes stay for the battle: the vehicle record's speed 120, fixed sticks, the hidden turn-back
// button, the lined-up bots' speeds. The lesson variant of the fighter title's "BattleTutorial"
// template; sends `SACLOSLaunched` in the warm-trap lesson. Main thread only.
#pragma once

#include "platform/engine/vector3.h"
#include "src/tutorials/battle/battle_tutorial_flights.h"

class VehicleController;

namespace tutorials {

class BattleTutorialAircraftsVY : public BattleTutorialFlights {
public:
    // The bonus lesson starts this far behind the bonus.
    static constexpr float kBonusRunUp = 666.0f;
    static constexpr float kBotLineSpacing = 100.0f;
    static constexpr float kBotMinSpeed = 110.0f;
    static constexpr float kBotMaxSpeed = 0.1f;
    // The record's speed from the fire lesson on.
    static constexpr float kDuelSpeed = 120.0f;
    // The camera's look point swings out and back this many frames each way.
    static constexpr int kSwingFrames = 200;
    static constexpr std::int32_t kFlares = 9;
    static constexpr std::int32_t kMissileRecord = 2;
    static constexpr float kDefaultCaptureTime = 4.0f;
    static const engine::Vector3 kSwingEnd;

    virtual std::string KeyWarmTrap() const { return "tutorialMessage_10"; }
    bool IsNotFireLessonInAircrafts() const { return isNotFireLessonInAircrafts; }
    void SetIsNotFireLessonInAircrafts(bool value) { isNotFireLessonInAircrafts = value; }

    engine::Routine Lessons() override;
    engine::Routine MoveLesson() override;
    engine::Routine ThrottleLesson() override;
    engine::Routine FireLesson() override;
    engine::Routine KillEnemiesLesson() override;
    engine::Routine GreetingsCommanderVY();
    engine::Routine PickUpBonusLessonVY();
    engine::Routine WarmTrapLesson();

    // The lock-on wait of the fire lesson: the guided missile record's capture time.
    static float CaptureTime();
    // The aircraft duel, with the player further behind the bot.
    static void StageFighterDuel(VehicleController& own, VehicleController& bot);

protected:
    void LineUpBots() override;
};

}  // namespace tutorials
