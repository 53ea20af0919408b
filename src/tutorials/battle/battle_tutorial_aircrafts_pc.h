// `tutorials::BattleTutorialAircrafts_PC`: the aircraft lessons on the keyboard: the flight keys,
// then the guided-missile duel fired with space from a start point of the map's "SpawnPoints_D".
// Part of an aircraft title's "BattleTutorial" template beside its `BattleTutorialAircrafts`;
// main thread only.
#pragma once

#include "src/tutorials/battle/battle_tutorial_flights_pc.h"

namespace tutorials {

class BattleTutorialAircrafts;

class BattleTutorialAircrafts_PC : public BattleTutorialFlights_PC {
public:
    void Start() override;
    engine::Routine Lessons() override;
    engine::Routine MoveLesson() override;

private:
    BattleTutorialAircrafts* Aircrafts();
    engine::Routine MissileLesson();

    engine::Ref<BattleTutorialAircrafts> battleTutorialAircrafts;
};

}  // namespace tutorials
