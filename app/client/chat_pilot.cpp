/*
 * Each Update call takes at most one step, picked from what the chat shows at that moment: no
 * visible chat leads to a tap on its button, another room to a tap on the tab, and only then is
 * the room searched for the text. Taps and keyboard steps set m_sinceStep back to zero, which
 * keeps them kStepDelay apart, while m_waited runs on over the whole visit.
 */
#include "app/client/chat_pilot.h"

#include "app/client/ui_tap.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/text_input.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/touch_screen_keyboard.h"
#include "src/friends/chat_button.h"
#include "src/friends/chat_controller.h"
#include "src/friends/chat_item.h"
#include "src/friends/chat_page.h"
#include "src/friends/country_tab.h"

namespace client {

using KR::Models::ChatRoom;

bool ChatPilot::Update(float realSeconds) {
    if (m_done) return true;
    m_waited += realSeconds;
    // Tested before the room is looked at, so a text that appears in the very update that reaches
    // the limit comes too late.
    if (m_waited >= kChatWait) {
        m_failure = "the chat did not show \"" + m_text + "\" within 45 s";
        return false;
    }
    m_sinceStep += realSeconds;
    // Only a step resets this time, so a pilot that is just waiting looks at the room on each
    // frame.
    if (m_sinceStep < kStepDelay) return true;
    ChatController* chat = ChatController::Instance();
    if (chat == nullptr || !chat->gameObject()->activeInHierarchy()) {
        const auto* button = engine::FindObjectOfType<ChatButton>();
        if (button != nullptr && button->cachedChatButton) TapFor(*button->cachedChatButton, "open");
        return true;
    }
    if (chat->CurrentRoom() != ChatRoom::Country) {
        const auto* tab = engine::FindObjectOfType<CountryTab>();
        if (tab != nullptr && tab->toggleButton && tab->toggleButton->uiItem) TapFor(*tab->toggleButton->uiItem, "country room");
        return true;
    }
    if (Shown()) {
        m_done = true;
        engine::Debug::Log("[Autopilot] chat: read \"" + m_text + "\"");
        return true;
    }
    // After step 3 a sender only looks, as a reader does from the start. Without an input field
    // the step is left for a later frame.
    if (m_role == Role::Read || m_typing == 3 || !chat->messageInput) return true;
    m_sinceStep = 0.0f;
    ++m_typing;
    if (m_typing == 1) {
        chat->messageInput->SetFocus(true);
    } else if (m_typing == 2) {
        ui::TouchScreenKeyboard::Type(m_text);
    } else {
        engine::Debug::Log("[Autopilot] chat: sending \"" + m_text + "\"");
        ui::TouchScreenKeyboard::PressDone();
    }
    return true;
}

bool ChatPilot::Shown() const {
    const ChatController* chat = ChatController::Instance();
    const ChatPage* page = chat != nullptr ? chat->Page(ChatRoom::Country) : nullptr;
    if (page == nullptr) return false;
    for (const engine::Ref<ChatItem>& item : page->Items()) {
        const auto* message = dynamic_cast<const ChatItemMessage*>(item.Get());
        if (message != nullptr && message->messageLabel && message->messageLabel->text() == m_text) return true;
    }
    return false;
}

void ChatPilot::TapFor(ui::UIItem& item, const std::string& what) {
    engine::Debug::Log("[Autopilot] chat: " + what);
    m_sinceStep = 0.0f;
    Tap(item);
}

}  // namespace client
