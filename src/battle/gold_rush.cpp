/*
 * Runs a battle's stake pot through two dispatcher events and the room's properties. Stakes sent
 * by `PlayerStake` reach `OnPlayerStakes` on the master, which adds them up and publishes pot,
 * leader and permission. `OnTankOutOfTime` then pays the pot on the winner's own client or lets
 * the master drop a bonus. The handlers are bound to the state object, so it must be unsubscribed
 * before it is replaced or destroyed.
 */
#include "src/battle/gold_rush.h"

#include <algorithm>
#include <vector>

#include "platform/net/network.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/bonus_dispatcher.h"

namespace {

// The cast is unchecked and relies on the installed state being one made by `ActivateForBattle`;
// null stays null.
GoldRush* Current() { return static_cast<GoldRush*>(GoldRushState::Instance()); }

}  // namespace

GoldRush::~GoldRush() { Unsubscribe(); }

void GoldRush::ActivateForBattle() {
    // The old state stops listening first, otherwise one stake could be handled by both objects.
    if (GoldRush* old = Current()) old->Unsubscribe();
    auto state = std::unique_ptr<GoldRush>(new GoldRush());
    state->Subscribe();
    Activate(std::move(state));
}

// The state object stays installed, but it no longer hears events and `PlayerStake` sends nothing.
void GoldRush::Disactivate() {
    SetActivated(false);
    if (GoldRush* current = Current()) current->Unsubscribe();
}

void GoldRush::Subscribe() {
    Dispatcher::Subscribe(EventId::GoldRushPlayerStakes, {this, &GoldRush::OnPlayerStakes}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankOutOfTime, {this, &GoldRush::OnTankOutOfTime}, Dispatcher::NORMAL_PRIORITY);
    subscribed = true;
}

void GoldRush::Unsubscribe() {
    // Makes repeated calls harmless, such as `Disactivate` followed by the destructor.
    if (!subscribed) return;
    Dispatcher::Unsubscribe(EventId::GoldRushPlayerStakes, {this, &GoldRush::OnPlayerStakes});
    Dispatcher::Unsubscribe(EventId::TankOutOfTime, {this, &GoldRush::OnTankOutOfTime});
    subscribed = false;
}

void GoldRush::PlayerStake(std::int32_t stake) {
    if (!Activated()) return;
    EventInfo_I info(stake);
    Dispatcher::Send(EventId::GoldRushPlayerStakes, &info, Dispatcher::EventTargetType::ToMaster);
}

std::int32_t GoldRush::FindLeader(const std::map<std::int32_t, std::shared_ptr<PlayerStat>>& rows) {
    std::vector<const PlayerStat*> ordered;
    ordered.reserve(rows.size());
    for (const auto& [playerId, row] : rows) {
        if (row != nullptr) ordered.push_back(row.get());
    }
    // With score 50 and 3 kills each, a row with 1 death goes before one with 2. Full ties keep
    // the map's order, so the lower key wins.
    std::ranges::stable_sort(ordered, [](const PlayerStat* a, const PlayerStat* b) {
        if (a->score != b->score) return a->score > b->score;
        if (a->kills != b->kills) return a->kills > b->kills;
        return a->deaths < b->deaths;
    });
    for (const PlayerStat* row : ordered) {
        if (row->playerId != BattleState::MyPlayerId()) return row->playerId;
    }
    return 0;
}

void GoldRush::OnPlayerStakes(EventId /*id*/, EventInfo* info) {
    const auto* stake = dynamic_cast<const EventInfo_I*>(info);
    if (stake == nullptr || !BattleState::IsMasterClient() || BattleState::allVehicles.size() < 2) return;
    // Only a player in the battle stakes, and only what a prolongation can: a negative stake
    // would drain the pot.
    const std::int32_t sender = Dispatcher::CurrentSender() != 0 ? Dispatcher::CurrentSender() : BattleState::MyPlayerId();
    if (!BattleState::allVehicles.contains(sender)) return;
    if (stake->int1 < 1 || stake->int1 > MAX_AWARD) return;
    net::Hashtable changes;
    // An empty pot marks the first stake: it names the leader and withdraws the permission. Later
    // stakes only raise the pot and leave both alone.
    if (currentStake == 0) {
        leader = FindLeader(BattleState::GameStat);
        changes.Set("goldLeader", net::Value(leader));
        changes.Set("awardPermission", net::Value(false));
    }
    // The pot is capped rather than the stake refused: 70 plus 30 gives 90.
    currentStake = std::clamp(currentStake + stake->int1, 0, MAX_AWARD);
    changes.Set("stake", net::Value(currentStake));
    net::Network::SetRoomProperties(changes);
}

void GoldRush::OnTankOutOfTime(EventId /*id*/, EventInfo* info) {
    const auto* ended = dynamic_cast<const EventInfo_I*>(info);
    if (ended == nullptr || currentStake == 0) return;
    const std::int32_t playerId = ended->int1;
    // This branch runs on the leader's own client, master or not, and only with permission to win.
    // Everything after it is the master's work for a leader without that permission; the end of
    // another player's battle changes nothing.
    if (playerId == BattleState::MyPlayerId() && leader == playerId && awardPermission) {
        EventInfo_I acquired(currentStake);
        Dispatcher::Send(EventId::GoldAcquired, &acquired, Dispatcher::EventTargetType::Local);
        net::Network::SetRoomProperties(net::Hashtable{{"stake", net::Value(0)}});
        return;
    }
    if (!BattleState::IsMasterClient() || playerId != leader || awardPermission) return;
    const auto found = BattleState::allVehicles.find(playerId);
    if (found == BattleState::allVehicles.end() || found->second == nullptr) return;
    BonusDispatcher::GenerateKillBonus(found->second, nullptr);
}
