// `PlayerStat`: one row of the battle's score table (who, which team, score, kills, deaths, flag). The
// battle keeps one per participant in `BattleState::GameStat`; each vehicle points at its own. The
// counters change only when their networked property is reported (`ScoreCounter`). A plain value;
// main thread.
#pragma once

#include <cstdint>
#include <string>

class PlayerStat {
public:
    PlayerStat() = default;
    PlayerStat(std::int32_t playerId, std::int32_t teamId, std::int32_t playerLevel, std::string playerName,
               std::string countryCode, bool vip, std::int32_t profileId, std::string clanName, bool isBot)
        : playerId(playerId),
          teamId(teamId),
          playerName(std::move(playerName)),
          clanName(std::move(clanName)),
          playerLevel(playerLevel),
          vip(vip),
          profileId(profileId),
          isBot(isBot),
          countryCode(std::move(countryCode)) {}

    // Whether the row's flag is not to be shown: no country, the profile's avatar option, or the
    // participant's own choice, refreshed from its vehicle while it is in the battle.
    bool IsHidingFlag();
    // The country, refreshed from the participant's vehicle while it is in the battle.
    const std::string& CountryCode();

    std::int32_t playerId = 0;
    std::int32_t teamId = 0;
    std::string playerName;
    std::string clanName;
    std::int32_t playerLevel = 0;
    std::int32_t deaths = 0;
    std::int32_t kills = 0;
    std::int32_t score = 0;
    bool vip = false;
    std::int32_t profileId = 0;
    bool isBot = false;
    bool hideMyFlag = false;
    // Empty when the participant hides the flag.
    std::string countryCode;
};
