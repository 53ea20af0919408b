// `HudEventCheck`: the battle interface's test of the vehicle events it shows. An event naming a
// vehicle counts only from that vehicle's owner: this client for the own vehicle (a local delivery
// only), the master for a bot, the player's own client otherwise; a quick chat command only from
// the player it names. Refusals and malformed payloads are dropped with one log line each. Static;
// main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "src/core/event_id.h"

class EventInfo;

class HudEventCheck {
public:
    // `TankDamageApplied`: [victim, damage, attacker, shell type, hit point].
    struct DamageApplied {
        std::int32_t victim = 0;
        std::int32_t damage = 0;
        std::int32_t attacker = 0;
    };

    // `BattleChatCommand`: [sender, command].
    struct ChatCommand {
        std::int32_t sender = 0;
        std::int32_t command = 0;
    };

    // Whether the event being delivered may speak for `playerId`; logs a refusal.
    static bool FromOwner(EventId id, std::int32_t playerId);
    // The hit, when well formed and from the victim's owner.
    static std::optional<DamageApplied> ReadDamageApplied(EventInfo* info);
    // The killed vehicle's player id of `TankKilled`, when well formed and from its owner.
    static std::optional<std::int32_t> ReadKilled(EventInfo* info);
    // The command of `BattleChatCommand`, when its payload is two integers, the command one of 0 to 5
    // and the sender it names the client that sent it (this client's own player for a local send).
    static std::optional<ChatCommand> ReadChatCommand(EventInfo* info);
};
