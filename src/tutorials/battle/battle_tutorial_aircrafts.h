// `tutorials::BattleTutorialAircrafts`: the aircraft lessons: the flight sequence with a staged
// guided-missile duel against one bot in place of the plain fire lesson, and a kill lesson whose
// first enemy is that bot. The lesson variant of an aircraft title's "BattleTutorial" template;
// main thread only.
#pragma once

#include "src/tutorials/battle/battle_tutorial_flights.h"

class VehicleController;

namespace tutorials {

class BattleTutorialAircrafts : public BattleTutorialFlights {
public:
    static constexpr float kDuelDistance = 200.0f;
    static constexpr float kBotSpeedFactor = 1.07f;

    engine::Routine FireLesson() override;
    engine::Routine KillEnemiesLesson() override;

    // The first bot of the battle's vehicles, or null.
    static VehicleController* GetFirstBot();
    // A child of "SpawnPoints_D" drawn among all of them; null, with a log line, without one.
    static engine::Transform* GetFireLessonSpawnPoint();
    // Puts `bot` `kDuelDistance` ahead of the player, flying its way a little faster than the player's
    // slowest, and makes one guided missile enough for it.
    static void StageDuel(VehicleController& own, VehicleController& bot);
    // After the duel: the player back at a team spawn point with full life, and the duel's bot too
    // while it lives, with the life it has left.
    static void EndDuel();
};

}  // namespace tutorials
