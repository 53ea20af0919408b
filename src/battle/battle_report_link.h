// `BattleReportLink`: the battle flow's side of the battle report: answers `Http::BattleServer`'s
// questions from the map table, the battle controller, statistics, score table, game manager, the
// own vehicle and the profile, each read through its live instance (a part that is not there
// answers as the interface's defaults do), and sends its error reports to the analytics front and
// its notices to the message box. The battle flow installs one for the run (`Install`); main
// thread only.
#pragma once

#include "src/server/battle_report_services.h"

class BattleReportLink : public Http::BattleReportServices {
public:
    // Makes this the report's source until it dies.
    void Install();
    ~BattleReportLink() override;

    // The member name of `MapId`; the number for a value the table lacks.
    std::string MapName(std::int32_t mapId) const override;
    std::int32_t MatchedTeam() const override;
    std::string NetRoomVersion() const override;
    std::int32_t MyPlayerId() const override;
    std::int32_t TimeInBattleEngine() const override;
    std::int32_t TimeInBattleNet() const override;
    std::int32_t BattleStat(std::string_view key) const override;
    // The own vehicle's, while the battle controller and the own vehicle exist.
    std::optional<float> MyVehicleOdometer() const override;
    std::optional<float> MyVehicleArmor() const override;
    std::int32_t MyVehicleRank() const override;
    bool IsEnoughPlayers() const override;
    std::int32_t FriendTeamScore() const override;
    std::int32_t EnemyTeamScore() const override;
    bool IsNewbie() const override;

    void LogRequestError(std::string_view script, std::string_view method, std::string_view object,
                         std::string_view message) override;
    void ShowInfoMessage(std::string_view text) override;

private:
    bool m_installed = false;
};
