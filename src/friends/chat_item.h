// `ChatItem`: one message shown on a chat page, made by its factory from the page and the
// message object. Shared by its page; main thread only.
#pragma once

#include "platform/di/factory.h"
#include "platform/engine/json.h"
#include "src/friends/chat_page.h"

class ChatItem {
public:
    class Factory : public di::Factory<ChatItem, ChatPage&, const Json&> {
    public:
        using di::Factory<ChatItem, ChatPage&, const Json&>::Factory;
    };

    ChatItem(ChatPage& page, const Json& message) : m_page(&page), m_message(message) {}

private:
    [[maybe_unused]] ChatPage* m_page;
    Json m_message;
};
