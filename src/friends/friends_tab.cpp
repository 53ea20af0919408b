/*
 * Ties the tab to the friends room when it wakes and passes the chat manager's badge text on to
 * the indicator until the tab is destroyed.
 */
#include "src/friends/friends_tab.h"

#include "platform/engine/component_registry.h"
#include "src/core/shown_name.h"
#include "src/friends/chat_manager.h"
#include "src/gui/widgets/indicator.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(FriendsTab, Tab, KR_FIELD(requestsIndicator));

void FriendsTab::Awake() {
    Tab::Awake();
    SetRoom(TabKey::Of(ChatRoomKind::Friends));
    // The object takes its name from the room, so the room has to be set first.
    gameObject()->SetName(Room().Name());
    ChatManager::FriendsTabIndicatorUpdated += engine::Delegate<void(const std::string&)>(this, &FriendsTab::OnIndicatorTextUpdated);
}

void FriendsTab::OnDestroy() {
    // Must name the same object and method as in Awake; the event is static and would otherwise go
    // on calling a destroyed tab.
    ChatManager::FriendsTabIndicatorUpdated -= engine::Delegate<void(const std::string&)>(this, &FriendsTab::OnIndicatorTextUpdated);
    SetRoom(TabKey());
    Tab::OnDestroy();
}

void FriendsTab::ChangeLabelToFriendName(const std::string& name) {
    const std::string text = name.empty() ? Localizer::GetText("lblStatsFriends") : ShownName(name);
    for (const engine::Ref<ui::TextMesh>& label : labels) {
        if (label) label->SetText(text);
    }
}

void FriendsTab::OnIndicatorTextUpdated(const std::string& text) {
    if (requestsIndicator) requestsIndicator->SetValue(ChatManager::ShownBadge(text));
}
