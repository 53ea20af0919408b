// `BattleEventGuard`: the battle's answers to the dispatcher about the sender of an event from
// another client (`TravellingEventSenders`, installed by the links installer): a sender counts
// while it is in this client's room; it may speak for its own vehicle, the master for the bots and
// for every player. `SpeaksFor` serves the handlers of other messages.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "src/core/travelling_event_senders.h"

class BattleEventGuard final : public TravellingEventSenders {
public:
    // Bots' player ids start above the players' actor numbers.
    static constexpr std::int32_t kFirstBotId = 900;

    // Whether the client `sender` (an actor number; 0 for this client) may speak for `playerId`.
    static bool SpeaksFor(std::int32_t sender, std::int32_t playerId);

    bool InBattle(std::int32_t sender) const override;
    bool IsMaster(std::int32_t sender) const override;
    bool MaySpeakFor(std::int32_t sender, std::int32_t playerId) const override;
    bool IsPlayerId(std::int32_t playerId) const override;
    std::optional<std::int32_t> RecordPlayer(const net::Value& record) const override;
};
