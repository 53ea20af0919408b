/*
 * Fills the platoon notice and routes its clicks. `Init` stores the platoon, sets up the base item
 * with its creator and writes the label, which is written again on each language change. A click
 * on the creator opens the player menu, and the friends-page variant adds a second click target
 * that opens the conversation. What `Awake` attaches, `OnDestroy` detaches.
 */
#include "src/friends/chat_platoon_item.h"

#include <array>

#include "platform/engine/component_registry.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/friends/chat_controller.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(ChatItemPlatoonCreated, ChatItem, KR_FIELD(platoonCreatedLabel), KR_FIELD(platoonCreatorUiItem));
KR_DERIVED_COMPONENT(ChatItemPlatoonCreatedFriendsPage, ChatItemPlatoonCreated, KR_FIELD(friendLastMessageUiItem));

namespace {

constexpr int kChatPlatoonItemEventPriority = 3;

}  // namespace

void ChatItemPlatoonCreated::Init(const Platoon& platoon) {
    createdPlatoon = platoon;
    ChatItem::Init(platoon.Player());
    UpdateElements();
}

void ChatItemPlatoonCreated::UpdateElements() {
    // A language change can arrive before `Init`, when there is no platoon to name yet. An empty
    // map text also returns early and leaves the label as it was.
    if (!createdPlatoon || !platoonCreatedLabel) return;
    const std::string map = Localizer::GetText(createdPlatoon->MapName());
    if (map.empty()) return;
    const std::array parameters{map};
    platoonCreatedLabel->SetText(Localizer::GetText("ChatPlatoonCreated", parameters));
}

void ChatItemPlatoonCreated::OnLanguageChange(EventId, EventInfo*) { UpdateElements(); }

void ChatItemPlatoonCreated::OnCreatorClicked(ui::UIItem* item) { ShowContextMenu(item); }

void ChatItemPlatoonCreated::Awake() {
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &ChatItemPlatoonCreated::OnLanguageChange}, kChatPlatoonItemEventPriority);
    if (platoonCreatorUiItem) {
        platoonCreatorUiItem->OnClickUIItem += engine::Delegate<void(ui::UIItem*)>(this, &ChatItemPlatoonCreated::OnCreatorClicked);
    }
}

void ChatItemPlatoonCreated::OnDestroy() {
    // The same object, method and event must be given as in `Awake` to match the subscription; one
    // left behind would call into a destroyed component.
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &ChatItemPlatoonCreated::OnLanguageChange});
    if (platoonCreatorUiItem) {
        platoonCreatorUiItem->OnClickUIItem -= engine::Delegate<void(ui::UIItem*)>(this, &ChatItemPlatoonCreated::OnCreatorClicked);
    }
    ChatItem::OnDestroy();
}

void ChatItemPlatoonCreatedFriendsPage::Awake() {
    // The base call attaches the language and creator handlers; without it the label would not
    // follow the language. `OnDestroy` undoes the two steps in reverse.
    ChatItemPlatoonCreated::Awake();
    if (friendLastMessageUiItem) friendLastMessageUiItem->OnClick += engine::Delegate<void()>(this, &ChatItemPlatoonCreatedFriendsPage::OnClicked);
}

void ChatItemPlatoonCreatedFriendsPage::OnDestroy() {
    if (friendLastMessageUiItem) friendLastMessageUiItem->OnClick -= engine::Delegate<void()>(this, &ChatItemPlatoonCreatedFriendsPage::OnClicked);
    ChatItemPlatoonCreated::OnDestroy();
}

void ChatItemPlatoonCreatedFriendsPage::OnClicked() {
    // Without a chat controller the click does nothing.
    if (ChatController* chat = ChatController::Instance()) chat->OpenChatWithFriend(player);
}
