// `PlayerStat`: one row of the battle's score table (who, which team, score, kills, deaths). The
// battle keeps one per player in `BattleState::GameStat`; each vehicle points at its own. A plain
// value; main thread.
#pragma once

#include <cstdint>
#include <string>

class PlayerStat {
public:
    PlayerStat() = default;
    PlayerStat(std::int32_t playerId, std::int32_t teamId, std::int32_t level, std::string name,
               std::string countryCode, bool vip, std::int32_t profileId, std::string clanName, bool isBot)
        : playerId(playerId),
          teamId(teamId),
          level(level),
          name(std::move(name)),
          countryCode(std::move(countryCode)),
          vip(vip),
          profileId(profileId),
          clanName(std::move(clanName)),
          isBot(isBot) {}

    std::int32_t playerId = 0;
    std::int32_t teamId = 0;
    std::int32_t level = 0;
    std::string name;
    std::string countryCode;
    bool vip = false;
    std::int32_t profileId = 0;
    std::string clanName;
    bool isBot = false;
    std::int32_t score = 0;
    std::int32_t kills = 0;
    std::int32_t deaths = 0;
};
