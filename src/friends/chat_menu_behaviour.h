// `ChatMenuBehaviour`: the player menu of the chat, opened beside a clicked message sender,
// platoon creator or requester. It decides which entries show for that player (the friend
// entries by the friend list, a complaint from the minimum level, a ban for moderators only and
// never in the clan room, the blacklist until the scene ends) and carries them out after a
// question box: "/player/chatBan", "/player/chatComplaint" and "/chat/blacklist/add". The menu
// opens beside the item, upwards (its background flipped) when it would reach below the chat's
// scroll area, never above its top, and closes when the chat scrolls. A component of the chat window, kept in `Instance`; main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "src/core/event_id.h"
#include "src/gui/pages/menu_behaviour.h"
#include "src/social/player.h"

class EventInfo;
namespace ui {
class ScrollableArea;
}

class ChatMenuBehaviour : public MenuBehaviour {
public:
    // The title's place of the menu beside the clicked item's upper right corner; a title without
    // one is logged and gets the menu below the item, `itemHeight` and the chat's spacing down.
    static engine::Vector2 MenuOffset(float itemHeight);

    // Set in the template.
    engine::Ref<ui::ScrollableArea> chatScrollArea;

    static ChatMenuBehaviour* Instance() { return s_instance; }

    void ShowContextMenu(ui::UIItem* item, ui::UILayout* layout, const KR::Models::Player& player);
    const KR::Models::Player& ChatPlayer() const { return chatPlayer; }
    const std::vector<std::int32_t>& BlacklistedPlayerIds() const { return blacklistedPlayerIds; }

    void OnAddToFriends();
    void OnRemoveFromFriends();
    void ChatComplainQuestion();
    void ChatBanQuestion();
    void OnChatBlacklist();
    void ShowPlayerInfo();
    void SendChatMessage();

    void Awake() override;
    void OnDestroy() override;

protected:
    void SetContextMenuPosition(ui::UIItem* item, ui::UILayout* layout) override;

private:
    void SetUpSpecialButtons();
    void Switch(const char* entry, bool shown);
    void Ask(const char* question, void (ChatMenuBehaviour::*then)());
    void ChatBanRequest();
    void ChatSubmitComplaint();
    void ChatBlacklist();
    void SetBanLabel(EventId id = EventId::OnLanguageChange, EventInfo* info = nullptr);
    void HideMenu();
    void OnChatScroll(ui::ScrollableArea*) { HideMenu(); }

    inline static ChatMenuBehaviour* s_instance = nullptr;
    KR::Models::Player chatPlayer;
    std::vector<std::int32_t> blacklistedPlayerIds;
    engine::Ref<ui::UILayout> chatScrollAreaUILayout;
};
