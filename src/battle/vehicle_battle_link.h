// `VehicleBattleLink`: the battle's answer to its vehicles: their instantiation payloads, the
// scene's spawn points, the battle's end, clock and score, the gold rush and the current map.
// Installed by `LinksInstaller`. The connection manager's share (the callback targets, the first
// connection, the kept score row, the values kept across a reconnect, the orderly disconnect) is
// the live manager's; without one there is no reconnect and nothing is kept. Stateless; main
// thread only.
#pragma once

#include "src/vehicles/base/vehicle_battle_services.h"

class VehicleBattleLink : public VehicleBattleServices {
public:
    // The vehicle gets its own copy of the record: the view's data keeps it as it arrived.
    std::optional<VehicleInstantiation> ParseInstantiation(const net::ObjectArray& data, bool isBot) override;

    std::optional<engine::Vector3> GetCorrectPosition(VehicleController& vehicle) override;
    bool WasRaisedForSafeSpawn(const VehicleController& vehicle) override;
    std::optional<SpawnPose> GetRandomPoint(VehicleController& vehicle, std::int32_t teamId) override;
    std::optional<SpawnPose> GetRandomPointForced(VehicleController& vehicle) override;

    // The object's components that take the networking service's callbacks.
    void AddNetMessageTarget(engine::GameObject& object) override;
    void RemoveNetMessageTarget(engine::GameObject& object) override;
    // True without a connection manager.
    bool FirstConnect() override;
    std::shared_ptr<PlayerStat> MyLastPlayerStat() override;
    std::optional<float> GetStoredValue(std::string_view name) override;
    void StoreValue(std::string_view name, float value) override;
    // Leaves the room without a step after it.
    void ForcedDisconnect() override;

    void EndBattleForInactivity() override;
    std::int32_t TimeRemaining() override;
    void ProlongGameForFree(std::int32_t seconds) override;
    void ScoreInto(VehicleController& vehicle, std::int32_t amount) override;
    std::int32_t GoldRushTotalStake() override;
    void SetGoldRushAwardPermission(bool value) override;
    // The active scene's `MapId`; 0 for a scene that names no map.
    std::int32_t CurrentMap() override;
};
