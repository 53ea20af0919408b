// `BattleTutorial`: what the battle controller and the analytics ask of the tutorials in the
// battle tutorial: the tutorial controller on an object it makes for it, and its progress.
// Installed through `UpwardLink` by the tutorials; without them the object stays bare and no
// tutorial runs. Main thread only.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

namespace engine {
class GameObject;
}

class BattleTutorial {
public:
    // The lessons, the payload of the lesson events.
    enum class BattleLessons : std::int32_t {
        greetings = 0, move = 1, turret = 2, throttle = 3, upDown = 4, pickUpBonus = 5, fire = 6, useDefense = 7,
        killEnemies = 8, warmTrap = 9,
    };
    KR_ENUM_NAMES_IN_CLASS(BattleLessons, greetings, move, turret, throttle, upDown, pickUpBonus, fire, useDefense,
                           killEnemies, warmTrap)

    virtual ~BattleTutorial() = default;
    virtual void AddController(engine::GameObject& /*object*/) {}
    // The battle tutorial runs in this battle; all its lessons are done (true without one); the
    // lesson in progress.
    virtual bool IsRunning() const { return false; }
    virtual bool IsCompleted() const { return true; }
    virtual BattleLessons CurrentBattleLesson() const { return BattleLessons::greetings; }
};
