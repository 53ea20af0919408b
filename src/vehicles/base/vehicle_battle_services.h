// `VehicleBattleServices`: what a battle vehicle asks of the battle flow above it (the instantiation
// payload, the scene's spawn points, the connection manager, the battle's end, score and gold rush),
// reached through `UpwardLink` (the battle installs it). The defaults stand for "no battle flow in
// this program": no payload, no spawn point, a first connection, nothing stored. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/net/value.h"

namespace engine {
class GameObject;
}
class VehicleController;
class TankData;
class PlayerStat;

// What a vehicle reads of its instantiation payload (`InstantiationDataPlayer`, for bots
// `InstantiationDataBot`).
struct VehicleInstantiation {
    std::shared_ptr<TankData> VehicleData;
    std::int32_t SuperWeaponId = 0;
    std::int32_t VehicleId = 0;
    // Bots only: the network time at which the bot leaves.
    double KickBotAt = 0.0;
};

// A spawn point's pose.
struct SpawnPose {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

class VehicleBattleServices {
public:
    virtual ~VehicleBattleServices() = default;

    // `InstantiationDataBase.Parse` of the view's data; nothing for data that is no such payload.
    virtual std::optional<VehicleInstantiation> ParseInstantiation(const net::ObjectArray& /*data*/, bool /*isBot*/) {
        return std::nullopt;
    }

    // `SpawnPoints`: the vehicle's position set down on the terrain under its bound colliders.
    virtual std::optional<engine::Vector3> GetCorrectPosition(VehicleController& /*vehicle*/) { return std::nullopt; }
    // Whether `CorrectPointForSafeSpawn` had to raise the vehicle over an occupied spawn point.
    virtual bool WasRaisedForSafeSpawn(const VehicleController& /*vehicle*/) { return false; }
    virtual std::optional<SpawnPose> GetRandomPoint(VehicleController& /*vehicle*/, std::int32_t /*teamId*/) {
        return std::nullopt;
    }
    virtual std::optional<SpawnPose> GetRandomPointForced(VehicleController& /*vehicle*/) { return std::nullopt; }

    // `BattleConnectManager`.
    virtual void AddNetMessageTarget(engine::GameObject& /*object*/) {}
    virtual void RemoveNetMessageTarget(engine::GameObject& /*object*/) {}
    virtual bool FirstConnect() { return true; }
    virtual std::shared_ptr<PlayerStat> MyLastPlayerStat() { return nullptr; }
    virtual std::optional<float> GetStoredValue(std::string_view /*name*/) { return std::nullopt; }
    virtual void StoreValue(std::string_view /*name*/, float /*value*/) {}
    virtual void ForcedDisconnect() {}

    // `BattleController.EndBattle` with the cause `Inactivity`.
    virtual void EndBattleForInactivity() {}
    // `BattleController.TimeRemaining`, whole seconds.
    virtual std::int32_t TimeRemaining() { return 0; }
    virtual void ProlongGameForFree(std::int32_t /*seconds*/) {}
    // `ScoreCounter.ScoreInto`.
    virtual void ScoreInto(VehicleController& /*vehicle*/, std::int32_t /*amount*/) {}
    // `GoldRush.TotalStake`: 0 while no gold rush runs.
    virtual std::int32_t GoldRushTotalStake() { return 0; }
    virtual void SetGoldRushAwardPermission(bool /*value*/) {}
    // `GameManager.CurrentMap`.
    virtual std::int32_t CurrentMap() { return 0; }
};
