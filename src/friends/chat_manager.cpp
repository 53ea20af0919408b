/*
 * Polls the profile server for chat data, posts the user's own messages and turns the answers into
 * pages and badges. Requests carry the last message id of the page they refresh, when it has one.
 * The answer callbacks hold no pointer to the manager: they go through `Deliver` to the instance
 * live at that moment, then to `ChatDataLoaded`, which feeds the chat window before `UpdateBadges`
 * reads the request counts from it. The instance, the cached request number and the friend
 * messages' read marks are static, so code without a manager at hand can read them.
 */
#include "src/friends/chat_manager.h"

#include <string>

#include "platform/di/injector.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/friends/chat_button.h"
#include "src/friends/chat_controller.h"
#include "src/friends/my_new_platoons_handler.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/right_panel.h"
#include "src/startup/kroval_splash_screen.h"

KR_COMPONENT(ChatManager, KR_FIELD(downloadInvocationRepeatRate));

namespace {

using KR::Models::ChatRoom;

constexpr int kEventPriority = 3;
constexpr std::int32_t kChatEnterVoice = 34;

// An event without listeners is skipped, so a badge nobody shows costs nothing.
void Badge(engine::Event<const std::string&>& badge, const std::string& text) {
    if (!badge.empty()) badge.Invoke(text);
}

void LogLoadFailure(const ProfileServer::Answer& answer) {
    engine::Debug::LogError("Can't load chat data. Error: " + answer.redactedError);
    engine::Debug::LogError("Result text: " + answer.redactedText);
}

// Posts `path`; a success hands the answer to `loaded`, and either way the waiting indicator goes.
template <class Loaded>
void Post(const char* path, const ProfileServer::Fields& fields, Loaded loaded) {
    // `loaded` is copied into the callback, which may run long after this call has returned; it
    // must not refer to locals of the caller.
    UpwardLink<ProfileServer>::Get().Post(path, fields, [loaded](const ProfileServer::Answer& answer, bool ok) {
        KrovalSplashScreen::SetActiveWaitingIndicator(false);
        // An answer counts as loaded only if it also brought data, so `loaded` may rely on the
        // reference it gets.
        if (!ok || answer.data == nullptr) {
            LogLoadFailure(answer);
            return;
        }
        loaded(*answer.data);
    });
}

// The answer goes to whichever manager is live when it comes.
void Deliver(const Json& data, ChatRoom room) {
    // With no manager live, the answer is dropped.
    if (ChatManager* manager = ChatManager::Instance()) manager->ChatDataLoaded(data, room);
}

// The field is left out when there is no page or the page has no last id. The test asks whether an
// id is present, not for its value, so an id of 0 would still be sent.
void AddLastId(ProfileServer::Fields& fields, const char* name, const ChatPage* page) {
    if (page != nullptr && page->lastId) fields.emplace_back(name, std::to_string(*page->lastId));
}

}  // namespace

// The handler is optional: resolving may leave it empty, and `IsNewPlatoon` then answers false.
void ChatManager::Inject(di::Injector& injector) {
    myNewPlatoonsHandler = injector.TryResolve<MyNewPlatoonsHandler>();
}

// The read marks start afresh with each manager. The assignment destroys the previous
// `FriendMessageManager`, so a pointer taken earlier from `friendMessageManager()` must not be
// kept across a new hangar.
void ChatManager::Awake() {
    s_instance = this;
    s_friendMessageManager = std::make_unique<FriendMessageManager>();
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &ChatManager::Init}, kEventPriority);
    Dispatcher::Subscribe(EventId::ClanChanged, {this, &ChatManager::OnClanChanged}, kEventPriority);
}

void ChatManager::Start() { SetChatButtonActivated(false); }

// Clears the static instance only if it is still this one; a newer manager may have registered
// itself in its `Awake` before this one ends. The read marks and the cached number are left as
// they are.
void ChatManager::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &ChatManager::Init});
    Dispatcher::Unsubscribe(EventId::ClanChanged, {this, &ChatManager::OnClanChanged});
    if (s_instance == this) s_instance = nullptr;
}

ChatController* ChatManager::Controller() const { return ChatController::Instance(); }

bool ChatManager::IsNewPlatoon() {
    const ChatManager* manager = s_instance;
    return manager != nullptr && manager->myNewPlatoonsHandler && manager->myNewPlatoonsHandler->IsNewPlatoon();
}

// A count wins over the platoon mark: 3 requests give "3"; none give "!" while a new platoon is
// waiting and an empty text otherwise.
std::string ChatManager::CachedBadge() {
    if (s_cachedRequestsNumber >= 1) return std::to_string(s_cachedRequestsNumber);
    return IsNewPlatoon() ? "!" : "";
}

void ChatManager::ShowChatWindow(bool shown) {
    if (ChatController* chat = Controller()) chat->gameObject()->SetActive(shown);
}

void ChatManager::SetChatButtonActivated(bool activated) {
    // A hangar may have no chat button; it is looked up here, at start and at the hangar's start only.
    if (!chatToggleButton) chatToggleButton = engine::FindObjectOfType<ChatButton>(true);
    if (chatToggleButton) chatToggleButton->SetActivated(activated);
}

// The window is hidden before polling starts, so the immediate first call of the timer gets
// through on `firstInvocation` alone. Without a clan the clan room is set up empty here; with one,
// the clan request of the first poll fetches its messages.
void ChatManager::Init(EventId, EventInfo*) {
    ShowChatWindow(false);
    if (ChatController* chat = Controller()) {
        if (ProfileInfo::clan == nullptr) chat->InitClanChatRoom(nullptr);
        chat->InitFriendsRoom();
    }
    // Ends a timer left from an earlier call, so a repeated event does not leave two of them
    // polling.
    CancelInvoke(&ChatManager::LoadChatMessages);
    InvokeRepeating(&ChatManager::LoadChatMessages, 0.0f, downloadInvocationRepeatRate);
    SetChatButtonActivated(true);
}

void ChatManager::LoadChatMessages() {
    const ChatController* chat = Controller();
    // A missing window counts as a hidden one. The first call in that state uses up
    // `firstInvocation` and goes on; later ones return here until the window is active.
    if (chat == nullptr || !chat->gameObject()->activeInHierarchy()) {
        if (!firstInvocation) return;
        firstInvocation = false;
    }
    ProfileServer::Fields fields;
    if (chat != nullptr) {
        for (const ChatRoom room : KR::Models::kAllRooms) {
            const ChatPage* page = chat->Page(room);
            if (page != nullptr && page->lastId) fields.emplace_back(KR::Models::RoomKey(room), std::to_string(*page->lastId));
        }
    }
    // `Unspecified` matches no case in `UpdateBadges`, so this answer fills pages but leaves the
    // badges alone.
    Post("/chat/getMessages", fields, [](const Json& data) { Deliver(data, ChatRoom::Unspecified); });
    if (ProfileInfo::clan != nullptr) LoadClanMessages();
    LoadFriendsMessages();
}

void ChatManager::LoadClanMessages() {
    ProfileServer::Fields fields;
    if (const ChatController* chat = Controller()) AddLastId(fields, "clan", chat->Page(ChatRoom::Clan));
    Post("/chat/getClanMessages", fields, [](const Json& data) { Deliver(data, ChatRoom::Clan); });
}

// An open conversation asks for that player's messages after the last one shown; otherwise the
// fields stay empty and the request names no player. `CurrentPage()` is used unchecked, so
// `IsSingleFriendPageOpen()` must imply that a page exists.
void ChatManager::LoadFriendsMessages() {
    ProfileServer::Fields fields;
    const ChatController* chat = Controller();
    if (chat != nullptr && chat->IsSingleFriendPageOpen()) {
        const ChatPage* page = chat->CurrentPage();
        fields.emplace_back("playerId", std::to_string(page->friendPlayer.Id()));
        AddLastId(fields, "lastMessageId", page);
    }
    Post("/chat/getFriendsMessages", fields, [](const Json& data) {
        // What is open when the answer comes decides, not what was open at the request. `Friends`
        // goes first because it sets the cached request number that the badge step of `Friend`
        // then reads.
        const ChatController* open = ChatController::Instance();
        if (open == nullptr || !open->IsSingleFriendPageOpen()) Deliver(data, ChatRoom::Friends);
        Deliver(data, ChatRoom::Friend);
    });
}

// The server's reply to a sent message is handled like a poll's answer for the same room, which is
// why the page's last id goes along. A failure is only logged.
void ChatManager::SendChatMessage(const std::string& message, ChatRoomKind room) {
    const bool clan = room == ChatRoom::Clan;
    ProfileServer::Fields fields{{"room", KR::Models::RoomKey(room)}, {"message", message}};
    if (const ChatController* chat = Controller()) AddLastId(fields, "lastMessageId", chat->Page(room));
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    UpwardLink<ProfileServer>::Get().Post(clan ? "/chat/setClanMessage" : "/chat/setMessage", fields,
                                          [room](const ProfileServer::Answer& answer, bool ok) {
                                              KrovalSplashScreen::SetActiveWaitingIndicator(false);
                                              if (!ok || answer.data == nullptr) {
                                                  engine::Debug::LogError("Can't send message to our server. Error: " +
                                                                          answer.redactedError);
                                                  return;
                                              }
                                              Deliver(*answer.data, room);
                                          });
}

// Works as `SendChatMessage` does, but the receiver is named by player id instead of a room key,
// and the reply is delivered as `Friend`.
void ChatManager::SendFriendMessage(const KR::Models::Player& other, const std::string& message) {
    engine::Debug::LogWarning("Sending message: \"" + message + "\" to friend \"" + other.ToString() + "\"");
    ProfileServer::Fields fields{{"playerId", std::to_string(other.Id())}, {"message", message}};
    if (const ChatController* chat = Controller()) AddLastId(fields, "lastMessageId", chat->Page(ChatRoom::Friend));
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    UpwardLink<ProfileServer>::Get().Post("/chat/setFriendMessage", fields, [](const ProfileServer::Answer& answer, bool ok) {
        KrovalSplashScreen::SetActiveWaitingIndicator(false);
        if (!ok || answer.data == nullptr) {
            engine::Debug::LogError("Can't send message to our server. Error: " + answer.redactedError);
            return;
        }
        Deliver(*answer.data, ChatRoom::Friend);
    });
}

// Without a chat window the data and the badge update are both dropped; `UpdateBadges` relies on
// this check and uses the controller unchecked.
void ChatManager::ChatDataLoaded(const Json& data, ChatRoomKind room) {
    ChatController* chat = Controller();
    if (chat == nullptr) return;
    chat->ChatDataReceived(data, room);
    UpdateBadges(room);
}

void ChatManager::UpdateBadges(ChatRoomKind room) {
    const ChatController* chat = Controller();
    const std::int32_t clan = chat->ClanRequests();
    const std::int32_t friends = chat->FriendsRequests();
    const bool newPlatoon = IsNewPlatoon();
    switch (room) {
        case ChatRoom::Clan:
            // Stored before `CachedBadge` is called, since that reads it. With 2 friend requests
            // and 1 clan request the button shows "3" and the clan tab "1".
            s_cachedRequestsNumber = friends + clan;
            Badge(ChatButtonIndicatorUpdated, CachedBadge());
            Badge(ClanTabIndicatorUpdated, clan >= 1 ? std::to_string(clan) : "");
            break;
        case ChatRoom::Friends:
            s_cachedRequestsNumber = friends + clan;
            Badge(ChatButtonIndicatorUpdated, CachedBadge());
            Badge(FriendsTabIndicatorUpdated, friends >= 1 ? std::to_string(friends) : newPlatoon ? "!" : "");
            break;
        case ChatRoom::Friend: {
            // A new platoon counts here too: this case can run right after `Friends` on the same
            // answer and would otherwise wipe the "!" just set there.
            const bool unread = (s_friendMessageManager && s_friendMessageManager->IsNewMessage()) || newPlatoon;
            // The mark only fills a badge that shows no number. With 3 cached requests the button
            // keeps its "3"; with none it gets "!" or is cleared.
            if (s_cachedRequestsNumber < 1) Badge(ChatButtonIndicatorUpdated, unread ? "!" : "");
            if (friends < 1) Badge(FriendsTabIndicatorUpdated, unread ? "!" : "");
            break;
        }
        default:
            break;
    }
}

void ChatManager::OnChatButtonClicked() {
    // A tap that ends a swipe of the right panel is no press.
    const RightPanel* panel = RightPanel::Instance();
    if (Controller() == nullptr || (panel != nullptr && panel->scrollableArea && panel->scrollableArea->IsSwipeScrollingInProgress())) return;
    GUIPager::SetActivePage("Chat", true, -1);
    EventInfo_I voice(kChatEnterVoice);
    Dispatcher::SendLocalEvent(EventId::VoiceRequired, &voice);
    // The window must be active before loading, or `LoadChatMessages` could return without a
    // request. Loading here spares the user the wait for the next timer tick.
    ShowChatWindow(true);
    LoadChatMessages();
}

void ChatManager::OnClanChanged(EventId, EventInfo*) {
    ChatController* chat = Controller();
    if (chat == nullptr) return;
    // The old clan's page goes first; `LoadClanMessages` would otherwise send its last id with the
    // request for the new clan.
    if (chat->Page(ChatRoom::Clan) != nullptr) chat->RemoveChatRoom(ChatRoom::Clan);
    if (ProfileInfo::clan != nullptr) {
        LoadClanMessages();
    } else {
        chat->InitClanChatRoom(nullptr);
    }
}
