/*
 * Connects the hangar's chat button to the chat manager: clicks go to the manager, and its badge
 * texts come back through a static event. `Awake` subscribes and then applies the cached badge,
 * and `OnDestroy` takes both subscriptions back.
 */
#include "src/friends/chat_button.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/ui_item.h"
#include "src/friends/chat_manager.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/indicator.h"

KR_COMPONENT(ChatButton, KR_FIELD(indicator), KR_FIELD(cachedChatButton), KR_FIELD(activatedButton));

void ChatButton::Awake() {
    if (cachedChatButton) cachedChatButton->OnClick += engine::Delegate<void()>(this, &ChatButton::OnClicked);
    ChatManager::ChatButtonIndicatorUpdated += engine::Delegate<void(const std::string&)>(this, &ChatButton::OnIndicatorTextUpdated);
    OnIndicatorTextUpdated(ChatManager::CachedBadge());
}

void ChatButton::OnDestroy() {
    if (cachedChatButton) cachedChatButton->OnClick -= engine::Delegate<void()>(this, &ChatButton::OnClicked);
    // The event is static and outlives the button, so a delegate left in it would later call a
    // destroyed object.
    ChatManager::ChatButtonIndicatorUpdated -= engine::Delegate<void(const std::string&)>(this, &ChatButton::OnIndicatorTextUpdated);
}

void ChatButton::OnClicked() {
    if (ChatManager* manager = ChatManager::Instance()) manager->OnChatButtonClicked();
}

void ChatButton::OnIndicatorTextUpdated(const std::string& text) {
    // The shown form is stored even when no indicator is set, so `BadgeText` still reports it.
    badgeText = ChatManager::ShownBadge(text);
    if (indicator) indicator->SetValue(badgeText);
}

void ChatButton::SetActivated(bool activated) {
    if (activatedButton) activatedButton->SetActivated(activated);
}
