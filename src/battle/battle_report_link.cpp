#include "src/battle/battle_report_link.h"

#include "src/battle/battle_controller.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/score_counter.h"
#include "src/battle/stat_table_link.h"
#include "src/core/upward_link.h"

void BattleReportLink::Install() {
    UpwardLink<Http::BattleReportServices>::Install(this);
    m_installed = true;
}

BattleReportLink::~BattleReportLink() {
    if (m_installed) UpwardLink<Http::BattleReportServices>::Install(nullptr);
}

std::int32_t BattleReportLink::MatchedTeam() const {
    const GameManager* manager = GameManager::Instance();
    return manager != nullptr ? manager->MatchedTeam : BattleReportServices::MatchedTeam();
}

std::string BattleReportLink::NetRoomVersion() const { return GameManager::NetRoomVersion(); }

std::int32_t BattleReportLink::MyPlayerId() const { return BattleController::MyPlayerId(); }

std::int32_t BattleReportLink::TimeInBattleEngine() const {
    const BattleController* controller = BattleController::Instance();
    return controller != nullptr ? static_cast<std::int32_t>(controller->timeInBattleEngine) : BattleReportServices::TimeInBattleEngine();
}

std::int32_t BattleReportLink::TimeInBattleNet() const {
    const BattleController* controller = BattleController::Instance();
    return controller != nullptr ? static_cast<std::int32_t>(controller->timeInBattleNet) : BattleReportServices::TimeInBattleNet();
}

std::int32_t BattleReportLink::BattleStat(std::string_view key) const {
    const auto& stats = BattleStatisticsManager::BattleStats();
    const auto found = stats.find(key);
    return found == stats.end() ? 0 : found->second;
}

std::int32_t BattleReportLink::MyVehicleRank() const { return StatTablePlace::MyVehicleRank; }

bool BattleReportLink::IsEnoughPlayers() const { return StatTablePlace::IsEnoughPlayers; }

std::int32_t BattleReportLink::FriendTeamScore() const { return ScoreCounter::FriendTeamScore; }

std::int32_t BattleReportLink::EnemyTeamScore() const { return ScoreCounter::EnemyTeamScore; }
