/*
 * Carries the all-time statistics to and from JSON text and passes the time-out on to the ping
 * detector.
 */
#include "src/battle/battle_statistics_links.h"

#include "platform/engine/json.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/high_ping_detector.h"

std::string ProfileBattleStatsLink::OverallBattleStatsJson() const {
    Json object = Json::object();
    for (const auto& [key, value] : BattleStatisticsManager::OverallBattleStats()) object[key] = value;
    return object.dump();
}

// The manager parses the text and keeps its present totals when it is empty or no JSON object.
void ProfileBattleStatsLink::SetOverallBattleStats(const std::string& json) {
    BattleStatisticsManager::SetOverallBattleStatsDictionary(json);
}

void BattleNetworkOptionsLink::SetBackgroundTimeout(float seconds) { HighPingDetector::backgroundTimeout = seconds; }
