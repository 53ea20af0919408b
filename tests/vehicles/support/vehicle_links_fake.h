// Fakes of what the battle vehicle asks of the layers above it (battle flow, battle interface,
// effect pool), recording what they were asked; `Install` puts them in place for one test. One per
// test, on the test's thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/vehicles/base/vehicle_battle_services.h"
#include "src/vehicles/base/vehicle_hud_services.h"

class BattleState;

namespace kr_test {

class FakeBattleServices : public VehicleBattleServices {
public:
    std::optional<VehicleInstantiation> ParseInstantiation(const net::ObjectArray& data, bool isBot) override;
    std::optional<engine::Vector3> GetCorrectPosition(VehicleController& vehicle) override;
    bool WasRaisedForSafeSpawn(const VehicleController&) override { return raisedForSafeSpawn; }
    std::optional<SpawnPose> GetRandomPoint(VehicleController&, std::int32_t teamId) override;
    std::optional<SpawnPose> GetRandomPointForced(VehicleController&) override { return spawn; }
    void AddNetMessageTarget(engine::GameObject&) override { ++netTargets; }
    void RemoveNetMessageTarget(engine::GameObject&) override { --netTargets; }
    bool FirstConnect() override { return firstConnect; }
    std::shared_ptr<PlayerStat> MyLastPlayerStat() override { return lastPlayerStat; }
    std::optional<float> GetStoredValue(std::string_view name) override;
    void StoreValue(std::string_view name, float value) override { stored[std::string(name)] = value; }
    void ForcedDisconnect() override { ++forcedDisconnects; }
    void EndBattleForInactivity() override;
    std::int32_t TimeRemaining() override { return timeRemaining; }
    void ProlongGameForFree(std::int32_t seconds) override { prolongedBy += seconds; }
    void ScoreInto(VehicleController&, std::int32_t amount) override { scored += amount; }
    std::int32_t GoldRushTotalStake() override { return goldRushStake; }
    void SetGoldRushAwardPermission(bool value) override { awardPermission = value; }
    std::int32_t CurrentMap() override { return 7; }

    // The payload every instantiation reads: the record travels first in the data as 'T', or the
    // record here is copied with the player id the data starts with.
    VehicleInstantiation payload;
    std::optional<engine::Vector3> ground;
    bool raisedForSafeSpawn = false;
    std::optional<SpawnPose> spawn;
    std::vector<std::int32_t> spawnTeams;
    int netTargets = 0;
    bool firstConnect = true;
    std::shared_ptr<PlayerStat> lastPlayerStat;
    std::map<std::string, float> stored;
    int forcedDisconnects = 0;
    int inactivityEnds = 0;
    // The battle whose player leaves it when it ends for inactivity.
    BattleState* battle = nullptr;
    std::int32_t timeRemaining = 0;
    std::int32_t prolongedBy = 0;
    std::int32_t scored = 0;
    std::int32_t goldRushStake = 0;
    bool awardPermission = false;
};

class FakeHudServices : public VehicleHudServices {
public:
    std::shared_ptr<TankIndicator> AddIndicator(VehicleController& vehicle) override;
    void RemoveIndicator(VehicleController&) override { ++removedIndicators; }
    void RedrawHealthBar(VehicleController&, std::int32_t maxArmor) override { redrawnWith = maxArmor; }
    void SetIndicatorHidden(VehicleController&, bool hidden) override { indicatorHidden = hidden; }
    void ShowBonus(BonusType type, std::int32_t amount) override { shownBonuses.emplace_back(type, amount); }
    void ShowCriticalTime(bool shown, std::int32_t) override { criticalTimeShown = shown; ++criticalTimeCalls; }
    void ShowStaticGunSight(engine::Vector3 point) override { staticSight = point; }
    bool HandBrakePressed() override { return handBrake; }
    void LogPickedUpBonus(BonusType type, std::int32_t mapId, std::int64_t, std::int32_t) override {
        loggedBonuses.emplace_back(type, mapId);
    }

    int addedIndicators = 0;
    int removedIndicators = 0;
    std::int32_t redrawnWith = -1;
    std::optional<bool> indicatorHidden;
    std::vector<std::pair<BonusType, std::int32_t>> shownBonuses;
    std::vector<std::pair<BonusType, std::int32_t>> loggedBonuses;
    bool criticalTimeShown = true;
    int criticalTimeCalls = 0;
    std::optional<engine::Vector3> staticSight;
    bool handBrake = false;
};

// The two fakes, installed while they live.
struct VehicleLinksFake {
    VehicleLinksFake();
    ~VehicleLinksFake();

    FakeBattleServices battle;
    FakeHudServices hud;
};

}  // namespace kr_test
