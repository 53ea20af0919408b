/*
 * Decides whether an event may speak for the player it names, by comparing that id with the client
 * whose event is being delivered. The readers check the payload's shape first and its origin
 * second; an empty result has already been logged, so callers just skip the event. They read
 * `Dispatcher::CurrentSender`, so they must be called during the delivery itself.
 */
#include "src/hud/shell/hud_event_check.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "src/battle/battle_event_guard.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"

namespace {

// `BattleChatCommands.Id`: `Attack` 0 to `Thanks` 5; `Killing` 6 marks kill messages and never travels.
constexpr std::int32_t kLastChatCommand = 5;

// While no master client is known nobody counts as master, so bot events from other clients are
// refused.
bool IsMaster(std::int32_t sender) {
    const net::Player* master = net::Network::MasterClient();
    return master != nullptr && master->ActorNumber == sender;
}

void LogDropped(EventId id, std::string_view why) {
    engine::Debug::LogError(
        fmt::format("{0} from player {1} dropped: {2}", EnumNames::Name(id), Dispatcher::CurrentSender(), why));
}

}  // namespace

bool HudEventCheck::FromOwner(EventId id, std::int32_t playerId) {
    const std::int32_t sender = Dispatcher::CurrentSender();
    // Sender 0 is a local delivery, accepted for any id.
    if (sender == 0) return true;
    // The own id is tested first, as a remote client may never speak for this vehicle. With own id
    // 2, sender 5 passes for player 5 but is refused for player 2.
    const bool owner = playerId == BattleState::MyPlayerId() ? false
                       : playerId >= BattleEventGuard::kFirstBotId ? IsMaster(sender)
                                                                  : playerId == sender;
    if (!owner) LogDropped(id, fmt::format("only the owner of {0} sends it", playerId));
    return owner;
}

std::optional<HudEventCheck::DamageApplied> HudEventCheck::ReadDamageApplied(EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_U*>(info);
    const std::int32_t* victim = nullptr;
    const std::int32_t* damage = nullptr;
    const std::int32_t* attacker = nullptr;
    // The size is tested before indexing. Longer payloads pass, and entries after the third are
    // not read.
    if (payload != nullptr && payload->objects.size() >= 3) {
        victim = payload->objects[0].Get<std::int32_t>();
        damage = payload->objects[1].Get<std::int32_t>();
        attacker = payload->objects[2].Get<std::int32_t>();
    }
    // One test covers a wrong payload type, too few entries and an entry that is no integer.
    if (victim == nullptr || damage == nullptr || attacker == nullptr) {
        LogDropped(EventId::TankDamageApplied, "victim, damage and attacker must be integers");
        return std::nullopt;
    }
    // The victim's owner must be the sender, not the attacker's.
    if (!FromOwner(EventId::TankDamageApplied, *victim)) return std::nullopt;
    return DamageApplied{*victim, *damage, *attacker};
}

std::optional<std::int32_t> HudEventCheck::ReadKilled(EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_III*>(info);
    if (payload == nullptr) {
        LogDropped(EventId::TankKilled, "the payload is no EventInfo_III");
        return std::nullopt;
    }
    // `int1` is the victim; the other two numbers are not read.
    if (!FromOwner(EventId::TankKilled, payload->int1)) return std::nullopt;
    return payload->int1;
}

std::optional<HudEventCheck::ChatCommand> HudEventCheck::ReadChatCommand(EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_U*>(info);
    const std::int32_t* sender = nullptr;
    const std::int32_t* command = nullptr;
    // Exactly two entries here, unlike the damage payload.
    if (payload != nullptr && payload->objects.size() == 2) {
        sender = payload->objects[0].Get<std::int32_t>();
        command = payload->objects[1].Get<std::int32_t>();
    }
    if (sender == nullptr || command == nullptr) {
        LogDropped(EventId::BattleChatCommand, "the payload must be two integers, sender and command");
        return std::nullopt;
    }
    if (*command < 0 || *command > kLastChatCommand) {
        LogDropped(EventId::BattleChatCommand, fmt::format("{0} is no command of 0 to {1}", *command, kLastChatCommand));
        return std::nullopt;
    }
    const std::int32_t from = Dispatcher::CurrentSender();
    // A local send carries 0 instead of a player id, so the own id takes its place. With own id 3,
    // a local command naming 3 passes, while one from client 4 naming 3 is dropped.
    const std::int32_t stamped = from == 0 ? BattleState::MyPlayerId() : from;
    if (*sender != stamped) {
        LogDropped(EventId::BattleChatCommand, fmt::format("it names player {0} as its sender", *sender));
        return std::nullopt;
    }
    return ChatCommand{*sender, *command};
}
