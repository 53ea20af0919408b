// `BattleState`: what vehicles, weapons and bots read of the running battle: the registries of the
// room's vehicles, their records and score rows, the local player's id and vehicle, the battle's
// layer masks and whether this client is the master. `BattleController` derives from it and fills
// it; the registries are static, as the battle has one room at a time. Vehicles enter and leave the
// registries themselves. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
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
    // The local player's vehicle once its set-up has finished; null before, and without a battle.
    static VehicleController* MyVehicle();

    // Whether this client is the room's master and still connected.
    static bool IsMasterClient();

    // Layers that shots hit: "Default", "Terrain", "Water", "Player", "Enemy", "Friend", the bots' and
    // "CritZone".
    static std::int32_t HitMask();
    static std::int32_t TerrainLayerMask();
    // "Player", "Enemy", "Friend" and every bot layer.
    static std::int32_t CommonVehicleMask();
    // "Bot1" to "Bot9".
    static std::int32_t BotLayersMask();

    std::int32_t myPlayerId = -1;
    VehicleController* myVehicle = nullptr;
    bool PlayerInBattle = false;
    // Whole seconds in battle by the frame clock and by the network clock.
    std::int32_t TimeInBattleEngine = 0;
    std::int32_t TimeInBattleNet = 0;

    inline static std::map<std::int32_t, VehicleController*> allVehicles;
    inline static std::map<std::int32_t, std::shared_ptr<TankData>> vehicleData;
    inline static std::map<std::int32_t, std::shared_ptr<PlayerStat>> GameStat;
    // Consumable id and count chosen in the hangar for this battle, in the hangar's order.
    inline static std::vector<std::pair<std::int32_t, std::int32_t>> battleInventory;

protected:
    BattleState() = default;
    ~BattleState() = default;
    // The controller makes itself the live battle when it wakes and lets go when it ends.
    void EnterBattle();
    void LeaveBattle();
};
