// `ChatPage`: one chat room's page: an object "Content_<Room>" under the chat's scroll area whose
// children are the room's items, newest first, and what the merge of answers needs: the id of the
// newest message shown, the platoons and requests already shown, and, for a single conversation,
// the friend. Made by its factory; owned by the chat window, which destroys its object with it.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/di/factory.h"
#include "platform/engine/ref.h"
#include "src/friends/chat_models.h"

namespace engine {
class GameObject;
}
namespace ui {
class ScrollableArea;
}
class ChatItem;

class ChatPage {
public:
    class Factory : public di::Factory<ChatPage, ChatRoomKind, ui::ScrollableArea*> {
    public:
        using di::Factory<ChatPage, ChatRoomKind, ui::ScrollableArea*>::Factory;
    };

    // Hidden until shown.
    ChatPage(ChatRoomKind kind, ui::ScrollableArea* area);
    ~ChatPage();
    ChatPage(const ChatPage&) = delete;
    ChatPage& operator=(const ChatPage&) = delete;

    ChatRoomKind kind() const { return m_kind; }
    engine::GameObject* Object() const { return m_object.Get(); }
    bool IsShown() const;
    void SetShown(bool shown);

    // The items, oldest first.
    const std::deque<engine::Ref<ChatItem>>& Items() const { return m_items; }
    // Adds a made item at the newest end; past `limit` items the oldest is destroyed.
    void Add(ChatItem& item, std::size_t limit);
    // Forgets a destroyed item and closes the gap.
    void Remove(const ChatItem& item);
    // Destroys every item; a friends overview also forgets its requests and platoons.
    void Clear();

    // The column's length, spacing included.
    float ContentLength() const { return m_contentLength; }
    // Taken before an item is added, so that the reader's place can be kept after it.
    void SaveOldContentLength();
    // Keeps the reader's place when an item lands above it; at the newest end the view stays there.
    void RestorePosition();
    // Makes the page the scroll area's content, at the newest end.
    void ShowInArea();
    // Asks the next frame to hold the view at the newest end.
    void Reposition() { scrollToMessage = true; }

    std::optional<std::int32_t> lastId;
    std::vector<std::int32_t> addedPlatoons;
    std::vector<KR::Models::RequestToJoinClan> clanRequests;
    std::vector<std::int32_t> friendRequests;
    // The friend of a single conversation.
    KR::Models::Player friendPlayer;
    float spacing = 20.0f;
    bool scrollToMessage = false;

private:
    void Arrange();

    ChatRoomKind m_kind;
    engine::Ref<engine::GameObject> m_object;
    engine::Ref<ui::ScrollableArea> m_area;
    float m_contentLength = 0.0f;
    float m_oldContentLength = 0.0f;
    std::deque<engine::Ref<ChatItem>> m_items;
};
