// `MatchmakerRule`: one matchmaking rule of the server options: while a vehicle's battle count is
// below `battlesLimit`, the weights of the room level groups around the vehicle's group and, for each
// group distance, the weights of the bot behaviours in such a room. Held in the matchmaker's rule
// list; plain value, main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/engine/json_fwd.h"
#include "src/battle_state/bot_behaviours.h"

class JsonPrefs;

class MatchmakerRule {
public:
    using BotWeights = std::map<BotBehaviours, std::int32_t>;

    // Group distance (room level − own group) and the text its keys carry.
    static constexpr std::array<std::pair<std::int32_t, const char*>, 5> botChanceKey{{
        {-2, "BeforeLastRoomChance"},
        {-1, "LastRoomChance"},
        {0, "NormalRoomChance"},
        {1, "NextRoomChance"},
        {2, "AfterNextRoomChance"},
    }};

    // Missing or mistyped keys read 0.
    static MatchmakerRule FromDictionary(const Json& dict);
    // For every distance, the weights of `Target`, `Fighter` and `Agressor` under the keys
    // "{behaviour in lower case}Bot{distance text}", such as "targetBotNormalRoomChance".
    static std::map<std::int32_t, BotWeights> LoadBotTypeChances(const JsonPrefs& reader);

    std::string ToString() const;

    std::int32_t battlesLimit = 0;
    std::int32_t beforeLastChance = 0;
    std::int32_t lastChance = 0;
    std::int32_t normalChance = 0;
    std::int32_t nextChance = 0;
    std::int32_t afterNextChance = 0;
    std::map<std::int32_t, BotWeights> botTypeChances;
};
