// `BattleReportLink`: the battle flow's side of the battle report: answers `Http::BattleServer`'s
// questions from the battle controller, statistics, score table and game manager, each read
// through its live instance; a part that is not there answers as the interface's defaults do.
// The battle flow installs one for the run (`Install`); main thread only.
#pragma once

#include "src/server/battle_report_services.h"

class BattleReportLink : public Http::BattleReportServices {
public:
    // Makes this the report's source until it dies.
    void Install();
    ~BattleReportLink() override;

    std::int32_t MatchedTeam() const override;
    std::string NetRoomVersion() const override;
    std::int32_t MyPlayerId() const override;
    std::int32_t TimeInBattleEngine() const override;
    std::int32_t TimeInBattleNet() const override;
    std::int32_t BattleStat(std::string_view key) const override;
    std::int32_t MyVehicleRank() const override;
    bool IsEnoughPlayers() const override;
    std::int32_t FriendTeamScore() const override;
    std::int32_t EnemyTeamScore() const override;

private:
    bool m_installed = false;
};
