// `ChatPage`: one chat room's page over a scroll area of the toolkit, made by its factory. Shared
// by the chat window; main thread only.
#pragma once

#include <cstdint>

#include "platform/di/factory.h"
#include "platform/ui/scrollable_area.h"

// The kinds of chat room.
enum class ChatRoomKind : std::int32_t {};

class ChatPage {
public:
    class Factory : public di::Factory<ChatPage, ChatRoomKind, ui::ScrollableArea*> {
    public:
        using di::Factory<ChatPage, ChatRoomKind, ui::ScrollableArea*>::Factory;
    };

    ChatPage(ChatRoomKind kind, ui::ScrollableArea* area) : m_kind(kind), m_area(area) {}
    ChatRoomKind kind() const { return m_kind; }

private:
    ChatRoomKind m_kind;
    [[maybe_unused]] ui::ScrollableArea* m_area;
};
