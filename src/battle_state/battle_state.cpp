/*
 * Keeps one pointer to the live battle and answers the static accessors through it. EnterBattle
 * sets the pointer, looks up the layers and masks once and empties the registries; LeaveBattle
 * drops the pointer and empties them again. Outside that span the accessors fall back to fixed
 * defaults or, for the hit and terrain masks, to a fresh lookup.
 */
#include "src/battle_state/battle_state.h"

#include "platform/engine/layer_mask.h"
#include "platform/net/network.h"

namespace {

BattleState* g_current = nullptr;

constexpr std::size_t kInventoryCapacity = 3;

std::int32_t ComputeHitMask() {
    return engine::LayerMask::GetMask({"Default", "Terrain", "Water", "Player", "Enemy", "Friend", "CritZone"}) |
           BattleState::BotLayersMask();
}

}  // namespace

BattleState* BattleState::Current() { return g_current; }

std::int32_t BattleState::MyPlayerId() { return g_current != nullptr ? g_current->myPlayerId : -1; }

// The field is static and outlives the battle, so the pointer test is what turns it into 0 between
// battles.
std::int32_t BattleState::MyPlayerTeamId() { return g_current != nullptr ? myPlayerTeamId : 0; }

VehicleController* BattleState::MyVehicle() { return g_current != nullptr ? g_current->myVehicle : nullptr; }

bool BattleState::PlayerInBattle() { return g_current != nullptr && g_current->playerInBattle; }

bool BattleState::IsBattleFinished() { return g_current == nullptr || g_current->isBattleFinished; }

bool BattleState::IsMasterClient() { return net::Network::InRoom() && net::Network::IsMasterClient(); }

std::int32_t BattleState::BotLayersMask() {
    return engine::LayerMask::GetMask({"Bot1", "Bot2", "Bot3", "Bot4", "Bot5", "Bot6", "Bot7", "Bot8", "Bot9"});
}

std::int32_t BattleState::HitMask() { return g_current != nullptr ? g_current->hitMask : ComputeHitMask(); }

std::int32_t BattleState::TerrainLayerMask() {
    return g_current != nullptr ? g_current->terrainMask : engine::LayerMask::GetMask({"Terrain"});
}

std::int32_t BattleState::ParallelWorldLayer() { return g_current != nullptr ? g_current->parallelWorldLayer : 0; }

std::int32_t BattleState::PlayerLayer() { return g_current != nullptr ? g_current->playerLayer : 0; }

std::int32_t BattleState::EnemyLayer() { return g_current != nullptr ? g_current->enemyLayer : 0; }

std::int32_t BattleState::CommonVehicleMask() {
    // Filled on the first call, with or without a battle; EnterBattle does not renew it.
    if (!s_commonVehicleMask) s_commonVehicleMask = engine::LayerMask::GetMask({"Player", "Enemy", "Friend"}) | BotLayersMask();
    return *s_commonVehicleMask;
}

float BattleState::TimeInBattleEngine() { return g_current != nullptr ? g_current->timeInBattleEngine : 0.0f; }

float BattleState::TimeInBattleNet() { return g_current != nullptr ? g_current->timeInBattleNet : 0.0f; }

void BattleState::EnterBattle() {
    g_current = this;
    hitMask = ComputeHitMask();
    terrainMask = engine::LayerMask::GetMask({"Terrain"});
    parallelWorldLayer = engine::LayerMask::NameToLayer("ParallelWorld");
    playerLayer = engine::LayerMask::NameToLayer("Player");
    enemyLayer = engine::LayerMask::NameToLayer("Enemy");
    myPlayerId = -1;
    myVehicle = nullptr;
    playerInBattle = false;
    allVehicles.clear();
    vehicleData.clear();
    GameStat.clear();
    // Only makes room: the inventory was filled before the battle and must survive this call,
    // unlike the registries above.
    battleInventory.reserve(kInventoryCapacity);
}

void BattleState::LeaveBattle() {
    // If another battle has already entered, the shared registries hold its entries, and a late
    // call from the old one must not clear them.
    if (g_current != this) return;
    g_current = nullptr;
    allVehicles.clear();
    vehicleData.clear();
    GameStat.clear();
    battleInventory.clear();
    playerInBattle = false;
    myPlayerId = -1;
    myVehicle = nullptr;
}
