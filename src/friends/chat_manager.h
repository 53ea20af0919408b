// `ChatManager`: the chat service of the hangar. The chat is polled, not pushed: after the hangar
// starts, a 5 s timer polls while the chat window is open (once more at start with it hidden);
// each poll posts the room, clan and friends requests at once, and their answers may come in any
// order (a page's last id drops repeats). It sends the user's messages, hands each answer to the
// chat window and keeps the unread badges of the chat button and the clan and friends tabs. It
// owns the friend messages' read marks. Made with the hangar on its own object and ended with
// it; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/injectable.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/json.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/friends/chat_models.h"
#include "src/friends/friend_message_manager.h"

class ChatButton;
class ChatController;
class EventInfo;
class MyNewPlatoonsHandler;

class ChatManager : public engine::Behaviour, public di::Injectable {
public:
    inline static engine::Event<const std::string&> ChatButtonIndicatorUpdated;
    inline static engine::Event<const std::string&> FriendsTabIndicatorUpdated;
    inline static engine::Event<const std::string&> ClanTabIndicatorUpdated;

    float downloadInvocationRepeatRate = 5.0f;

    static ChatManager* Instance() { return s_instance; }
    static std::int32_t CachedRequestsNumber() { return s_cachedRequestsNumber; }
    static void SetCachedRequestsNumber(std::int32_t value) { s_cachedRequestsNumber = value; }
    static FriendMessageManager* friendMessageManager() { return s_friendMessageManager.get(); }
    // Whether a friend opened a platoon the user has not seen.
    static bool IsNewPlatoon();
    // The chat button's badge text for `CachedRequestsNumber`.
    static std::string CachedBadge();
    // What a badge shows for a badge event's text: "0" hides it.
    static std::string ShownBadge(const std::string& text) { return text == "0" ? std::string() : text; }

    ChatController* Controller() const;
    bool FirstInvocation() const { return firstInvocation; }

    // Handler of `AfterHangarInit`: the first pages, then polling.
    void Init(EventId id = EventId::AfterHangarInit, EventInfo* info = nullptr);
    void LoadChatMessages();
    void LoadClanMessages();
    void LoadFriendsMessages();
    void SendChatMessage(const std::string& message, ChatRoomKind room);
    void SendFriendMessage(const KR::Models::Player& other, const std::string& message);
    void ChatDataLoaded(const Json& data, ChatRoomKind room);
    void OnChatButtonClicked();
    void OnClanChanged(EventId id = EventId::ClanChanged, EventInfo* info = nullptr);

    void Inject(di::Injector& injector) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateBadges(ChatRoomKind room);
    void ShowChatWindow(bool shown);
    void SetChatButtonActivated(bool activated);

    inline static ChatManager* s_instance = nullptr;
    inline static std::int32_t s_cachedRequestsNumber = 0;
    inline static std::unique_ptr<FriendMessageManager> s_friendMessageManager;

    bool firstInvocation = true;
    engine::Ref<ChatButton> chatToggleButton;
    std::shared_ptr<MyNewPlatoonsHandler> myNewPlatoonsHandler;
};
