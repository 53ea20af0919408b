// `ScoreCounter`: the writer of the battle's kills, deaths and score, and the keeper of the two team
// totals of team mode. A counter is a networked property with one writer, the vehicle's owner (the
// master for a bot): the owner writes the new value ("kl", "dt", "sc" of its player, or the bot's
// room keys "btkl<id>" ...) and every client, the writer included, takes it into its score row
// only when the change is reported back. The totals are static so the hangar's results and the
// battle-end report read them after the scene; the component zeroes them when a battle scene makes
// it. Main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"

class VehicleController;

class ScoreCounter : public engine::Behaviour {
public:
    // The live one, or null.
    static ScoreCounter* Instance();

    // In Deathmatch and Team mode only.
    static void DeathInto(VehicleController& vehicle, std::int32_t amount);
    static void KillInto(VehicleController& vehicle, std::int32_t amount);
    // Also only while the own vehicle exists and for an amount other than 0.
    static void ScoreInto(VehicleController& attacker, std::int32_t amount);
    // The property writes behind the three above: nothing unless this client owns the vehicle.
    static void DeathFreeForAll(VehicleController& vehicle, std::int32_t amount);
    static void KillFreeForAll(VehicleController& vehicle, std::int32_t amount);
    static void ScoreFreeForAll(VehicleController& vehicle, std::int32_t amount);
    // Adds a reported score change to the own team's total or the other's (team mode, own vehicle
    // present) and sends `TeamScoreChanged`.
    static void RecalcTeamScore(std::int32_t teamId, std::int32_t scoreDelta);

    inline static std::int32_t FriendTeamScore = 0;
    inline static std::int32_t EnemyTeamScore = 0;

    void Awake() override;
    void OnDestroy() override;
};
