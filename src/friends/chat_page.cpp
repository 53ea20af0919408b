/*
 * Lays a room's items out in a column and keeps the scroll area in step with it. Items are held
 * oldest first but placed from the newest down, so each change rearranges the column. Lengths
 * reach the scroll area only while the page is shown; showing the page hands over the stored
 * length. Each item points back at its page, and the page clears that pointer before destroying an
 * item, so the item's own teardown does not reach back into it.
 */
#include "src/friends/chat_page.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/scrollable_area.h"
#include "src/friends/chat_item.h"

ChatPage::ChatPage(ChatRoomKind kind, ui::ScrollableArea* area) : m_kind(kind), m_area(area) {
    engine::GameObject* object = engine::GameObject::Create("Content_" + EnumNames::Name(kind));
    if (area != nullptr) object->transform()->SetParent(area->transform(), false);
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    object->SetActive(false);
    m_object = object;
}

ChatPage::~ChatPage() {
    // The items go at the end of the frame, after the page.
    for (const engine::Ref<ChatItem>& item : m_items) {
        if (item) item->parentChatPage = nullptr;
    }
    if (engine::GameObject* object = m_object.Get()) engine::Object::Destroy(object);
}

bool ChatPage::IsShown() const { return m_object && m_object->activeSelf(); }

void ChatPage::SetShown(bool shown) {
    if (m_object) m_object->SetActive(shown);
}

void ChatPage::Add(ChatItem& item, std::size_t limit) {
    bool dropped = false;
    while (!m_items.empty() && m_items.size() >= limit) {
        if (ChatItem* oldest = m_items.front().Get()) {
            // With the link cleared, a dropped request item leaves its entry in the page's request
            // lists.
            oldest->parentChatPage = nullptr;
            engine::Object::Destroy(oldest->gameObject());
        }
        m_items.pop_front();
        dropped = true;
    }
    // Closing the gap first makes the saved length exclude the dropped items, so the later
    // difference is the new item's share alone.
    if (dropped) Arrange();
    SaveOldContentLength();
    item.parentChatPage = this;
    m_items.emplace_back(&item);
    Arrange();
    RestorePosition();
}

void ChatPage::Remove(const ChatItem& item) {
    // References whose item is already gone are swept out too.
    std::erase_if(m_items, [&item](const engine::Ref<ChatItem>& held) { return held.Get() == &item || !held; });
    Arrange();
}

void ChatPage::Clear() {
    for (const engine::Ref<ChatItem>& item : m_items) {
        if (!item) continue;
        item->parentChatPage = nullptr;
        engine::Object::Destroy(item->gameObject());
    }
    m_items.clear();
    Arrange();
    if (m_kind == ChatRoomKind::Friends) {
        friendRequests.clear();
        addedPlatoons.clear();
    }
}

void ChatPage::Arrange() {
    // Newest at the top of the column.
    float y = 0.0f;
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
        if (!*item) continue;
        (*item)->transform()->SetLocalPosition(engine::Vector3(0.0f, y, 0.0f));
        y -= (*item)->height + spacing;
    }
    // The last item's trailing spacing is taken off: heights 100 and 60 with spacing 20 end at y =
    // -200 and give 180. An empty page would give -20, hence the floor at 0.
    m_contentLength = std::max(-y - spacing, 0.0f);
    if (IsShown() && m_area) m_area->SetContentLength(m_contentLength);
}

void ChatPage::SaveOldContentLength() {
    if (IsShown()) m_oldContentLength = m_contentLength;
}

void ChatPage::RestorePosition() {
    ui::ScrollableArea* area = m_area.Get();
    // Value 0 is the newest end, where the view should stay, and content that fits the visible
    // area has nothing to scroll.
    if (!IsShown() || area == nullptr || area->Value() == 0.0f || m_contentLength <= area->VisibleAreaLength()) return;
    // The added length counts as a share of the new length: growing from 1000 to 1100 at 0.3 gives
    // 0.3 + 0.091 + 0.001, about 0.392.
    area->SetValue(area->Value() + (m_contentLength - m_oldContentLength) / m_contentLength + 0.001f);
}

void ChatPage::ShowInArea() {
    SetShown(true);
    ui::ScrollableArea* area = m_area.Get();
    if (area == nullptr) return;
    area->contentContainer = m_object;
    area->SetContentLength(m_contentLength);
    area->SetValue(0.0f);
    Reposition();
}
