/*
 * Keeps the live battle in one file-local pointer that the static getters read, falling back to -1
 * or null when it is unset. EnterBattle sets the pointer; LeaveBattle clears it along with the
 * static registries. The masks are looked up by layer name on each call.
 */
#include "src/battle/base/battle_state.h"

#include "platform/engine/layer_mask.h"
#include "platform/net/network.h"

namespace {

BattleState* g_current = nullptr;

}  // namespace

BattleState* BattleState::Current() { return g_current; }

std::int32_t BattleState::MyPlayerId() { return g_current != nullptr ? g_current->myPlayerId : -1; }

VehicleController* BattleState::MyVehicle() { return g_current != nullptr ? g_current->myVehicle : nullptr; }

bool BattleState::IsMasterClient() { return net::Network::InRoom() && net::Network::IsMasterClient(); }

std::int32_t BattleState::BotLayersMask() {
    return engine::LayerMask::GetMask({"Bot1", "Bot2", "Bot3", "Bot4", "Bot5", "Bot6", "Bot7", "Bot8", "Bot9"});
}

std::int32_t BattleState::HitMask() {
    return engine::LayerMask::GetMask({"Default", "Terrain", "Water", "Player", "Enemy", "Friend", "CritZone"}) |
           BotLayersMask();
}

std::int32_t BattleState::TerrainLayerMask() { return engine::LayerMask::GetMask({"Terrain"}); }

std::int32_t BattleState::CommonVehicleMask() {
    return engine::LayerMask::GetMask({"Player", "Enemy", "Friend"}) | BotLayersMask();
}

void BattleState::EnterBattle() { g_current = this; }

void BattleState::LeaveBattle() {
    // A state that has already been replaced leaves everything alone: if B enters before A leaves,
    // A's late call must not empty the registries B is using.
    if (g_current != this) return;
    g_current = nullptr;
    allVehicles.clear();
    vehicleData.clear();
    GameStat.clear();
    battleInventory.clear();
}
