// `BattleStatisticsManager`: the named counters of what the own vehicle did in one battle
// (`BattleStats`: shots, hits, damage, bonuses, money, streaks, time, distance, how it ended) and the
// all-time counters the hangar folds them into (`OverallBattleStats`, saved with the profile). Both
// maps are static and outlive the battle scene; the component of the battle scene feeds them from the
// dispatcher's events and builds the final ordered score list and the own place when the battle is
// over. One per battle scene (a second stays inert); main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"

class EventInfo;
class PlayerStat;

class BattleStatisticsManager : public engine::Behaviour {
public:
    using Stats = std::map<std::string, std::int32_t, std::less<>>;

    // The live one, or null.
    static BattleStatisticsManager* Instance();

    static Stats& BattleStats() { return battleStats; }
    static Stats& OverallBattleStats() { return overallBattleStats; }
    // Every per-battle counter to 0, the keys kept.
    static void ResetBattleStats();
    // The own vehicle's distance, the per-battle accuracies and the own id; nothing without an own vehicle.
    static void SetOtherBattleStats();
    // Folds the per-battle counters into the all-time ones.
    static void CalcOverallBattleStatistics();
    // The profile's saved all-time map (a JSON object of key to number); other text changes nothing.
    static void SetOverallBattleStatsDictionary(std::string_view json);
    // The counter with thousands separators, or the localized "NoData" with a warning.
    static std::string GetOverallBattleStatStringSafely(std::string_view key);
    // Hits per hundred shots, halves to even; 0 below one shot.
    static std::int32_t CalcOverallAccuracy(std::int32_t shots, std::int32_t hits);
    // all-time[overallKey] += per-battle[battleKey].
    static void AddDataToOverallBattleStats(std::string_view overallKey, std::string_view battleKey);
    // Absent: added with `value`; else replaced (`replace`) or increased by `value`.
    static void AddDataToOverallBattleStats(std::string_view overallKey, std::int32_t value, bool replace);

    // The registry held `GameData::maxPlayers` vehicles at some moment of this battle.
    inline static bool isRoomFull = false;

    // The final ordered result rows and the own place, once the own vehicle exists and the battle
    // counts as accomplished; whether they were made.
    bool SetAccomplishedBattleStats();

    // None until the battle's results are made.
    std::shared_ptr<std::vector<std::shared_ptr<PlayerStat>>> AllVehiclesStatsSorted;
    // Rows of participants whose battle ended or who left before this client's, by player id.
    std::map<std::int32_t, std::shared_ptr<PlayerStat>> OutOfTimeVehicles;
    std::int32_t killsInARow = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    void CountShoots(EventId id, EventInfo* info);
    void OnVehicleTakesDamage(EventId id, EventInfo* info);
    void CountFragsInARawPerBattle(EventId id, EventInfo* info);
    void OnTankOutOfTime(EventId id, EventInfo* info);
    void SaveRoomLevel(EventId id, EventInfo* info);
    void OnLeftRoom(EventId id, EventInfo* info);
    void OnVehicleConnected(EventId id, EventInfo* info);
    void CountTakenItems(EventId id, EventInfo* info);
    void OnGoldAcquired(EventId id, EventInfo* info);
    void OnSilverAcquired(EventId id, EventInfo* info);
    void OnFailureQuit(EventId id, EventInfo* info);
    void OnPlayerFled(EventId id, EventInfo* info);
    void Subscribe(bool on);

    static Stats battleStats;
    static Stats overallBattleStats;
    bool inert = false;
};
