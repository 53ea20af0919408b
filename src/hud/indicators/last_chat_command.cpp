/*
 * Keeps the sender and command of the latest accepted chat event and builds the display record
 * from them.
 */
#include "src/hud/indicators/last_chat_command.h"

#include "platform/engine/time.h"
#include "src/hud/shell/hud_event_check.h"

std::optional<BattleChatPanelItemData> LastChatCommand::Record(EventInfo* info) {
    const std::optional<HudEventCheck::ChatCommand> command = HudEventCheck::ReadChatCommand(info);
    // A rejected event returns before the fields are written, so they still hold the previous
    // accepted command.
    if (!command.has_value()) return std::nullopt;
    chatMessageNetPlayerId = command->sender;
    chatMessageId = command->command;
    return BattleChatPanelItemData(chatMessageNetPlayerId, static_cast<BattleChatCommands::Id>(chatMessageId),
                                   engine::Time::realtimeSinceStartup());
}
