// `QuickChatBubble`: the quick-chat bubble of a vehicle marker, radar dot or minimap icon. It keeps
// the command it shows and hides its scene object once the command is no longer live (the chat's
// item life time of real time). The scene object is the owner's template setting and may be absent.
// A plain value; main thread only.
#pragma once

#include <optional>

#include "src/hud/table/battle_chat_panel_item_data.h"

namespace engine {
class GameObject;
}

class QuickChatBubble {
public:
    void Show(engine::GameObject* wrapper, const BattleChatPanelItemData& data);
    void Hide(engine::GameObject* wrapper);
    void HideWhenExpired(engine::GameObject* wrapper);
    const std::optional<BattleChatPanelItemData>& Data() const { return chatMessageData; }

private:
    std::optional<BattleChatPanelItemData> chatMessageData;
};
