// `BattleEventGuard`: the first handler (priority 0) of the battle's events that other clients send
// on behalf of a vehicle. An event from another client counts only when that client owns the
// vehicle it speaks for (the player's own client; the master for a bot) or is the master; any other
// is cancelled with one log line before a handler of the battle sees it. `ItemTaken` and
// `TakeYourTeamId` come from the master only; the effect ids 1100 to 1199 that no client sends
// (`ShellEffect`) never come from the network. Events this client sends itself always pass. The
// battle controller subscribes it for its life; `MaySpeakFor` serves handlers of other messages.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "src/core/event_id.h"

class EventInfo;

class BattleEventGuard {
public:
    // Bots' player ids start above the players' actor numbers.
    static constexpr std::int32_t kFirstBotId = 900;

    static void Subscribe();
    static void Unsubscribe();

    // Whether the client `sender` (an actor number; 0 for this client) may speak for `playerId`.
    static bool MaySpeakFor(std::int32_t sender, std::int32_t playerId);

private:
    static void Check(EventId id, EventInfo* info);
};
