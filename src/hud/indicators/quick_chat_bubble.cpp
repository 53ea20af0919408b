/*
 * Keeps the stored command and the scene object's active flag in step; a null wrapper still
 * updates the data.
 */
#include "src/hud/indicators/quick_chat_bubble.h"

#include "platform/engine/game_object.h"

void QuickChatBubble::Show(engine::GameObject* wrapper, const BattleChatPanelItemData& data) {
    chatMessageData = data;
    if (wrapper != nullptr) wrapper->SetActive(true);
}

void QuickChatBubble::Hide(engine::GameObject* wrapper) {
    chatMessageData.reset();
    if (wrapper != nullptr && wrapper->activeSelf()) wrapper->SetActive(false);
}

void QuickChatBubble::HideWhenExpired(engine::GameObject* wrapper) {
    // Without a stored command the wrapper is left alone.
    if (chatMessageData.has_value() && !chatMessageData->IsLive()) Hide(wrapper);
}
