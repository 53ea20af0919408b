// `GoldRush`: the optional rule of a battle in which prolongations feed a pot that a leader
// carries. Stakes go to the master, which names the leader at the first one (never its own
// player) and raises the pot up to 90; when a leader's battle ends the own leader allowed to win is
// paid the pot, and a leader without that right drops it where its vehicle stands. The battle
// controller switches it on for a battle when the server allows it and off when the battle ends.
// Static; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "src/battle_state/gold_rush_state.h"
#include "src/core/event_id.h"

class EventInfo;
class PlayerStat;

class GoldRush : public GoldRushState {
public:
    ~GoldRush() override;

    // A fresh state (no pot, no leader, no permission) that hears stakes and ends of battle.
    static void ActivateForBattle();
    static void Disactivate();
    // Sends the stake to the master while the rule is on.
    static void PlayerStake(std::int32_t stake);
    // The best row by score, then kills, then fewest deaths, leaving out this client's own player;
    // 0 when none is left.
    static std::int32_t FindLeader(const std::map<std::int32_t, std::shared_ptr<PlayerStat>>& rows);

    // `GoldRushPlayerStakes`: the master's handling of a stake.
    void OnPlayerStakes(EventId id, EventInfo* info);
    // `TankOutOfTime`: a participant's battle has ended.
    void OnTankOutOfTime(EventId id, EventInfo* info);

private:
    void Subscribe();
    void Unsubscribe();

    bool subscribed = false;
};
