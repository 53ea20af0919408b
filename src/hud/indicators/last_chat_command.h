// `LastChatCommand`: the sender and command of the last quick chat command a marker manager, the
// radar or the minimap accepted. `Record` reads a `BattleChatCommand` through the interface's event
// check (only from the player it names) and gives the record to show, stamped with the real time
// of its arrival. A plain value; main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "src/hud/table/battle_chat_panel_item_data.h"

class EventInfo;

struct LastChatCommand {
    std::optional<BattleChatPanelItemData> Record(EventInfo* info);

    std::int32_t chatMessageNetPlayerId = 0;
    std::int32_t chatMessageId = 0;
};
