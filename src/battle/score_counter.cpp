/*
 * Publishes changes to deaths, kills and score as network properties and keeps running totals for
 * the two teams. The `...Into` methods check the game mode and pass on to the `...FreeForAll`
 * methods, which name the counter and key for `Publish`. Team totals take a separate path:
 * `RecalcTeamScore` adds to them and announces the change with an event. The current counter is
 * reached through `Instance`, which is null before `Awake` and after `OnDestroy`.
 */
#include "src/battle/score_counter.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/net/network.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(ScoreCounter);

namespace {

ScoreCounter* g_scoreCounter = nullptr;

// Modes other than these two publish no deaths, kills or score.
bool ModeCounts() {
    const GameData::GameMode mode = GameData::Mode();
    return mode == GameData::GameMode::Deathmatch || mode == GameData::GameMode::Team;
}

// The counter's new value goes to the bot's room key or to the owner's own player property.
void Publish(VehicleController& vehicle, std::int32_t PlayerStat::*counter, const std::string& key,
             std::int32_t amount) {
    PlayerStat* row = vehicle.Statistics();
    // Only the client that owns the vehicle publishes, so an event seen by several clients is not
    // written by each of them. A vehicle without a statistics row has no base value to add to.
    if (!vehicle.IsMine() || row == nullptr) return;
    // Wraps as the counters always have, without signed overflow.
    const auto value = static_cast<std::int32_t>(std::int64_t{row->*counter} + amount);
    // What is sent is the new total, not the difference: a row at 3 with an amount of 1 sends 4.
    // The row itself is only read here.
    if (vehicle.IsBot()) net::Network::SetRoomProperties({{key, value}});
    else net::Network::SetPlayerProperties({{key, value}});
}

}  // namespace

ScoreCounter* ScoreCounter::Instance() { return g_scoreCounter; }

void ScoreCounter::Awake() {
    g_scoreCounter = this;
    FriendTeamScore = 0;
    EnemyTeamScore = 0;
}

void ScoreCounter::OnDestroy() {
    // Clears the pointer only if it is still this object, so a counter whose `Awake` has already
    // replaced it stays reachable.
    if (g_scoreCounter == this) g_scoreCounter = nullptr;
}

void ScoreCounter::DeathInto(VehicleController& vehicle, std::int32_t amount) {
    if (ModeCounts()) DeathFreeForAll(vehicle, amount);
}

void ScoreCounter::KillInto(VehicleController& vehicle, std::int32_t amount) {
    if (ModeCounts()) KillFreeForAll(vehicle, amount);
}

void ScoreCounter::ScoreInto(VehicleController& attacker, std::int32_t amount) {
    // A zero amount would resend an unchanged value, so it is dropped; without an own vehicle
    // nothing is published either.
    if (BattleState::MyVehicle() != nullptr && amount != 0 && ModeCounts()) ScoreFreeForAll(attacker, amount);
}

void ScoreCounter::DeathFreeForAll(VehicleController& vehicle, std::int32_t amount) {
    Publish(vehicle, &PlayerStat::deaths, vehicle.KeyForDeaths, amount);
}

void ScoreCounter::KillFreeForAll(VehicleController& vehicle, std::int32_t amount) {
    Publish(vehicle, &PlayerStat::kills, vehicle.KeyForKills, amount);
}

void ScoreCounter::ScoreFreeForAll(VehicleController& vehicle, std::int32_t amount) {
    Publish(vehicle, &PlayerStat::score, vehicle.KeyForScore, amount);
}

void ScoreCounter::RecalcTeamScore(std::int32_t teamId, std::int32_t scoreDelta) {
    const VehicleController* mine = BattleState::MyVehicle();
    if (!GameData::IsTeamMode() || mine == nullptr) return;
    // The vehicle's data may not be there yet, in which case the team comes from the battle state.
    const std::int32_t ownTeam = mine->data != nullptr ? mine->data->teamId : BattleState::MyPlayerTeamId();
    // The reference picks the total to change. With own team 1, a delta of 50 for team 1 raises
    // `FriendTeamScore`, and the same delta for team 0 raises `EnemyTeamScore`.
    std::int32_t& total = teamId == ownTeam ? FriendTeamScore : EnemyTeamScore;
    total = static_cast<std::int32_t>(std::int64_t{total} + scoreDelta);
    // Sent after the total is stored and without a payload, so listeners that read the totals find
    // the new value.
    Dispatcher::Send(EventId::TeamScoreChanged, nullptr, Dispatcher::EventTargetType::Local);
}
