// `BattleState`: what vehicles, weapons and bots read of the running battle: the registries of the
// room's vehicles, their records and score rows, the battle inventory, the local player's id, team
// and vehicle, the battle's layers and masks, its two clocks and whether this client is the master.
// `BattleController` derives from it and fills it; the registries are static, as the battle has
// one room at a time. Vehicles enter and leave the registries themselves. The static accessors
// answer defaults outside a battle. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class VehicleController;
class TankData;
class PlayerStat;

class BattleState {
public:
    // The live battle's state (its controller), or null.
    static BattleState* Current();
    // The local player's id; -1 without a battle.
    static std::int32_t MyPlayerId();
    // The local player's team; 0 without a battle.
    static std::int32_t MyPlayerTeamId();
    // The local player's vehicle once its set-up has finished; null before, and without a battle.
    static VehicleController* MyVehicle();
    // The own vehicle is in play; false without a battle.
    static bool PlayerInBattle();
    // True without a battle.
    static bool IsBattleFinished();

    // Whether this client is the room's master and still connected.
    static bool IsMasterClient();

    // Layers that shots hit: "Default", "Terrain", "Water", "Player", "Enemy", "Friend", the bots' and
    // "CritZone".
    static std::int32_t HitMask();
    static std::int32_t TerrainLayerMask();
    static std::int32_t ParallelWorldLayer();
    static std::int32_t PlayerLayer();
    static std::int32_t EnemyLayer();
    // "Player", "Enemy", "Friend" and every bot layer; worked out once for the process.
    static std::int32_t CommonVehicleMask();
    // "Bot1" to "Bot9".
    static std::int32_t BotLayersMask();

    // Seconds in battle by the frame clock and by the network clock; 0 without a battle.
    static float TimeInBattleEngine();
    static float TimeInBattleNet();

    std::int32_t myPlayerId = -1;
    VehicleController* myVehicle = nullptr;
    bool playerInBattle = false;
    bool isBattleFinished = false;
    float timeInBattleEngine = 0.0f;
    float timeInBattleNet = 0.0f;
    std::int32_t hitMask = 0;
    std::int32_t terrainMask = 0;
    std::int32_t parallelWorldLayer = 0;
    std::int32_t playerLayer = 0;
    std::int32_t enemyLayer = 0;

    // Kept from one battle scene to the next.
    inline static std::int32_t myPlayerTeamId = 0;
    inline static std::map<std::int32_t, VehicleController*> allVehicles;
    inline static std::map<std::int32_t, std::shared_ptr<TankData>> vehicleData;
    inline static std::map<std::int32_t, std::shared_ptr<PlayerStat>> GameStat;
    // Consumable id and count chosen in the hangar for this battle, in the hangar's order.
    inline static std::vector<std::pair<std::int32_t, std::int32_t>> battleInventory;

protected:
    BattleState() = default;
    ~BattleState() = default;
    // The controller makes itself the live battle when it wakes (its layers and masks set, the
    // registries empty) and lets go when it ends.
    void EnterBattle();
    void LeaveBattle();

private:
    inline static std::optional<std::int32_t> s_commonVehicleMask;
};
